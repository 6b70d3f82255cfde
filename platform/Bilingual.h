#pragma once

namespace vantrel {

/// A text of the interface in its two languages.
struct Bilingual {
    constexpr Bilingual(const wchar_t* both = L"") : japanese(both), english(both) {}
    constexpr Bilingual(const wchar_t* japanese, const wchar_t* english)
        : japanese(japanese), english(english) {}

    constexpr const wchar_t* In(bool use_english) const { return use_english ? english : japanese; }

    const wchar_t* japanese;
    const wchar_t* english;
};

}  // namespace vantrel
