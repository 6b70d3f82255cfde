#pragma once

#include <optional>
#include <string>

namespace vantrel {

/// One section of an INI file, which Windows keeps in the system code page.
class ProfileSection {
public:
    ProfileSection(std::wstring path, std::wstring section)
        : path_(std::move(path)), section_(std::move(section)) {}

    const std::wstring& Path() const { return path_; }

    /// At most 2047 characters. Empty when the file or the key is missing.
    std::optional<std::wstring> Read(const std::wstring& key) const;
    [[nodiscard]] bool Write(const std::wstring& key, const std::wstring& value) const;

private:
    std::wstring path_;
    std::wstring section_;
};

}  // namespace vantrel
