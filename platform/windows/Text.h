#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace vantrel {

/// The longest start of the text that takes at most `limit` bytes in the code page.
std::wstring CutToBytes(std::wstring_view text, size_t limit, UINT code_page = CP_ACP);

/// Below, at or above zero, by the user's collation and without regard to letter case.
int CompareText(std::wstring_view left, std::wstring_view right);

}  // namespace vantrel
