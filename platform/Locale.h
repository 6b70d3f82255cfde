#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/LocalTime.h"

namespace vantrel {

struct Era {
    std::wstring name;
    int year = 0;
};

/// How the system writes dates and numbers, and whether it speaks Japanese.
struct Locale {
    bool japanese = false;
    wchar_t date_separator = L'/';
    wchar_t time_separator = L':';
    wchar_t decimal_separator = L'.';
    std::array<std::wstring, 7> short_days, long_days;  // Monday first
    std::array<std::wstring, 12> short_months, long_months;
    std::wstring am, pm;
    std::function<Era(LocalTime)> era_of;
};

/// The language is that of the system default locale; everything else is the user's. Windows only.
Locale SystemLocale();

}  // namespace vantrel
