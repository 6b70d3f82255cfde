#include "platform/Locale.h"

#include <cwchar>
#include <span>

#include "platform/windows/SystemTime.h"

namespace vantrel {
namespace {

constexpr int kLongestText = 80;

std::wstring LocaleText(LCTYPE type) {
    wchar_t text[kLongestText] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, kLongestText);
    return text;
}

void ReadSeparator(LCTYPE type, wchar_t& separator) {
    if (const std::wstring text = LocaleText(type); !text.empty())
        separator = text.front();
}

void ReadNames(LCTYPE first, std::span<std::wstring> names) {
    for (std::wstring& name : names)
        name = LocaleText(first++);
}

Era EraOf(LocalTime time) {
    const SYSTEMTIME date = ToSystemTime(time);
    const auto format = [&](const wchar_t* picture) {
        wchar_t text[kLongestText] = {};
        GetDateFormatW(LOCALE_USER_DEFAULT, DATE_USE_ALT_CALENDAR, &date, picture, text, kLongestText);
        return std::wstring(text);
    };
    const int year = static_cast<int>(std::wcstol(format(L"yyyy").c_str(), nullptr, 10));
    return {format(L"gg"), year > 0 ? year : date.wYear};
}

}  // namespace

Locale SystemLocale() {
    Locale locale;
    locale.japanese = PRIMARYLANGID(GetSystemDefaultLCID()) == LANG_JAPANESE;
    ReadSeparator(LOCALE_SDATE, locale.date_separator);
    ReadSeparator(LOCALE_STIME, locale.time_separator);
    ReadSeparator(LOCALE_SDECIMAL, locale.decimal_separator);
    ReadNames(LOCALE_SABBREVDAYNAME1, locale.short_days);
    ReadNames(LOCALE_SDAYNAME1, locale.long_days);
    ReadNames(LOCALE_SABBREVMONTHNAME1, locale.short_months);
    ReadNames(LOCALE_SMONTHNAME1, locale.long_months);
    locale.am = LocaleText(LOCALE_S1159);
    locale.pm = LocaleText(LOCALE_S2359);
    locale.era_of = EraOf;
    return locale;
}

}  // namespace vantrel
