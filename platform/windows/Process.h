#pragma once

#include <string>
#include <vector>

namespace vantrel {

std::wstring ExecutablePath();

/// Without the program's own name.
std::vector<std::wstring> CommandLineArguments();

/// "FileVersion" from the Japanese string table of the program's version resource, or empty.
std::wstring GetExeFileVersion();

}  // namespace vantrel
