#include "platform/windows/Paths.h"

#include <windows.h>

namespace vantrel {
namespace {

std::wstring FullPath(const std::wstring& path) {
    std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
    full.resize(GetFullPathNameW(path.c_str(), full.size(), full.data(), nullptr));
    return full;
}

}  // namespace

bool IsExistingFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void RenameWithoutReplacing(const std::wstring& from, const std::wstring& to) {
    if (from != to)
        MoveFileW(from.c_str(), to.c_str());
}

bool IsSamePath(const std::wstring& left, const std::wstring& right) {
    return CompareStringOrdinal(FullPath(left).c_str(), -1, FullPath(right).c_str(), -1,
                                /*bIgnoreCase=*/TRUE) == CSTR_EQUAL;
}

std::wstring StorablePath(const std::wstring& path) {
    BOOL lossy = FALSE;
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.c_str(), -1, nullptr, 0, nullptr, &lossy);
    if (!lossy)
        return path;
    std::wstring short_form(GetShortPathNameW(path.c_str(), nullptr, 0), L'\0');
    short_form.resize(GetShortPathNameW(path.c_str(), short_form.data(), short_form.size()));
    return short_form.empty() ? path : short_form;
}

}  // namespace vantrel
