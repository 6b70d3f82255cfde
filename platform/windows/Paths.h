#pragma once

#include <string>

namespace vantrel {

/// False for a folder.
bool IsExistingFile(const std::wstring& path);

/// Leaves both files as they are when `to` exists or the rename fails.
void RenameWithoutReplacing(const std::wstring& from, const std::wstring& to);

/// Sees through letter case, short names, links and mapped drives.
bool IsSameFile(const std::wstring& left, const std::wstring& right);

/// The path, or its short form when the system code page, and so the settings file, cannot spell it.
std::wstring StorablePath(const std::wstring& path);

}  // namespace vantrel
