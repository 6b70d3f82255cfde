#include "platform/windows/ProfileSection.h"

#include <windows.h>

namespace vantrel {

std::optional<std::wstring> ProfileSection::Read(const std::wstring& key) const {
    // No value can hold a line break, so this default tells a missing key from an empty one.
    constexpr wchar_t kMissing[] = L"<\n>";
    std::wstring value(2048, L'\0');
    value.resize(GetPrivateProfileStringW(section_.c_str(), key.c_str(), kMissing, value.data(), value.size(),
                                          path_.c_str()));
    if (value == kMissing)
        return std::nullopt;
    return value;
}

bool ProfileSection::Write(const std::wstring& key, const std::wstring& value) const {
    // Reading strips the blanks around a value, and then one pair of quotes.
    const bool would_be_stripped =
        !value.empty() &&
        (value.front() <= L' ' || value.back() <= L' ' ||
         (value.front() == value.back() && (value.front() == L'"' || value.front() == L'\'')));
    const std::wstring stored = would_be_stripped ? L'"' + value + L'"' : value;
    return WritePrivateProfileStringW(section_.c_str(), key.c_str(), stored.c_str(), path_.c_str());
}

}  // namespace vantrel
