/*
 * Cuts text to a byte limit and compares text by the user's locale.
 */
#include "platform/windows/Text.h"

namespace vantrel {

std::wstring CutToBytes(std::wstring_view text, size_t limit, UINT code_page) {
    size_t kept = 0;
    size_t bytes = 0;
    while (kept < text.size()) {
        // A surrogate pair is measured and kept as one character, so the cut never splits it.
        const int units = IS_HIGH_SURROGATE(text[kept]) && kept + 1 < text.size() ? 2 : 1;
        bytes += WideCharToMultiByte(code_page, 0, &text[kept], units, nullptr, 0, nullptr, nullptr);
        // With a limit of 3 and two characters of 2 bytes each, the sum goes to 4 at the second,
        // and one is kept.
        if (bytes > limit)
            break;
        kept += units;
    }
    return std::wstring(text.substr(0, kept));
}

int CompareText(std::wstring_view left, std::wstring_view right) {
    // CompareStringW gives 1, 2 or 3, which becomes -1, 0 or 1.
    return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, left.data(), static_cast<int>(left.size()),
                          right.data(), static_cast<int>(right.size())) -
           CSTR_EQUAL;
}

}  // namespace vantrel
