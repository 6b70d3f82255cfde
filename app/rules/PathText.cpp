/*
 * Splits and completes Windows paths as plain text, without looking at the disk.
 */
#include "app/rules/PathText.h"

namespace vantrel {

std::wstring FileNamePart(const std::wstring& path) {
    // Without a separator, npos + 1 wraps to 0 and the whole text is returned.
    return path.substr(path.find_last_of(L"\\:") + 1);
}

std::wstring Stem(const std::wstring& path) {
    // Searching for all three at once keeps the dot in "C:\a.b\c" from counting as an extension.
    const size_t last = path.find_last_of(L".\\:");
    return last != std::wstring::npos && path[last] == L'.' ? path.substr(0, last) : path;
}

std::wstring WithTrailingBackslash(std::wstring folder) {
    if (!folder.empty() && folder.back() != L'\\')
        folder += L'\\';
    return folder;
}

}  // namespace vantrel
