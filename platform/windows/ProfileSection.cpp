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
    return WritePrivateProfileStringW(section_.c_str(), key.c_str(), value.c_str(), path_.c_str());
}

}  // namespace vantrel
