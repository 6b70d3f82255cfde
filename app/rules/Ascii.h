#pragma once

#include <string>

namespace vantrel {

/// Raises "a" to "z" only, whatever the locale.
inline std::wstring UpperCase(std::wstring text) {
    for (wchar_t& character : text) {
        if (character >= L'a' && character <= L'z')
            character -= L'a' - L'A';
    }
    return text;
}

/// Without the blanks and control characters at both ends.
inline std::wstring Trimmed(std::wstring_view text) {
    while (!text.empty() && text.front() <= L' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() <= L' ')
        text.remove_suffix(1);
    return std::wstring(text);
}

}  // namespace vantrel
