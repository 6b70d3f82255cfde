#include "platform/windows/Paths.h"

#include <array>
#include <optional>

#include "platform/windows/Handle.h"

namespace vantrel {
namespace {

std::wstring FullPath(const std::wstring& path) {
    std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
    full.resize(GetFullPathNameW(path.c_str(), full.size(), full.data(), nullptr));
    return full;
}

/// The volume and the index on it. Empty for a missing file, and on a file system without indexes.
std::optional<std::array<DWORD, 3>> FileIdentity(const std::wstring& path) {
    const HANDLE opened = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const Owned<HANDLE> file(opened);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file.get(), &info) || (info.nFileIndexHigh | info.nFileIndexLow) == 0)
        return std::nullopt;
    return std::array{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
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

bool IsSameFile(const std::wstring& left, const std::wstring& right) {
    if (const auto identity = FileIdentity(right); identity && identity == FileIdentity(left))
        return true;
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
