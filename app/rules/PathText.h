#pragma once

#include <string>

namespace vantrel {

/// What follows the last "\" or ":".
std::wstring FileNamePart(const std::wstring& path);

/// The path without the extension of its file name.
std::wstring Stem(const std::wstring& path);

/// An empty text stays empty.
std::wstring WithTrailingBackslash(std::wstring folder);

}  // namespace vantrel
