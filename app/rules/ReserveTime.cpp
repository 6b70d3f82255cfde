/*
 * Converts reservation times between the 19-character stored field, the grid's text and a real
 * moment. A field is either a date or "W" with seven day flags, and both kinds carry the clock at
 * the same offset. Parsing and writing use the separators of the locale passed in, so a field
 * written with one separator does not parse under a locale with another. ResolveReserveTime turns
 * a weekly time into a moment relative to a given now.
 */
#include "app/rules/ReserveTime.h"

#include "app/rules/Captions.h"
#include "app/rules/DatePattern.h"
#include "app/rules/NumberText.h"

namespace vantrel {
namespace {

using namespace std::chrono;

// Ten characters of date or weekday flags and one blank come before the clock.
constexpr size_t kTimeOffset = 11;
// In stored entries "0" is the flag that is on.
constexpr wchar_t kDaySelected = L'0';

/// Reads three numbers laid out like "dddd/dd/dd", the first of them `first_digits` long.
std::optional<std::array<int, 3>> ParseTriple(std::wstring_view text, size_t first_digits,
                                              wchar_t separator) {
    // The text must hold at least `first_digits` + 6 characters, as the loop does not check its
    // length. For a date the separators are at 4 and 7, for a clock at 2 and 5.
    std::array<int, 3> numbers{};
    size_t number = 0;
    for (size_t at = 0; at < first_digits + 6; ++at) {
        if (at == first_digits || at == first_digits + 3) {
            if (text[at] != separator)
                return std::nullopt;
            ++number;
        } else if (const auto digit = DigitValue(text[at])) {
            numbers[number] = numbers[number] * 10 + *digit;
        } else {
            return std::nullopt;
        }
    }
    return numbers;
}

std::wstring Formatted(const wchar_t* form, const ReserveTime& time, const Locale& locale) {
    return FormatDateTime(form, time.date + time.time_of_day, locale).value_or(L"");
}

}  // namespace

std::optional<ReserveTime> ParseReserveTime(std::wstring_view field, const Locale& locale) {
    if (field.size() != ReserveTime::kFieldLength || field[kTimeOffset - 1] != L' ')
        return std::nullopt;
    const auto clock = ParseTriple(field.substr(kTimeOffset), 2, locale.time_separator);
    if (!clock)
        return std::nullopt;
    const auto [hour, minute, second] = *clock;
    // ParseTriple checks digits and separators, not ranges, so "24:00:00" gets this far and is
    // refused here.
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;

    ReserveTime time;
    time.time_of_day = hours(hour) + minutes(minute) + seconds(second);
    // Characters 1 to 7 are the flags from Monday to Sunday. One that is not "0" counts as
    // unselected, so "W0111011" means Monday and Friday.
    if (field.front() == L'W') {
        Weekdays selected;
        for (size_t day = 0; day < selected.size(); ++day)
            selected[day] = field[1 + day] == kDaySelected;
        time.weekdays = selected;
        return time;
    }

    const auto numbers = ParseTriple(field, 4, locale.date_separator);
    if (!numbers)
        return std::nullopt;
    const year_month_day date = year((*numbers)[0]) / (*numbers)[1] / (*numbers)[2];
    // Refuses dates that the calendar lacks, such as 2026/02/30.
    if (!date.ok())
        return std::nullopt;
    time.date = local_days(date);
    return time;
}

std::wstring ReserveTimeField(const ReserveTime& time, const Locale& locale) {
    if (!time.weekdays)
        return Formatted(kDateForm, time, locale) + L' ' + Formatted(kTimeForm, time, locale);
    std::wstring field = L"W";
    for (size_t day = 0; day < time.weekdays->size(); ++day)
        field += (*time.weekdays)[day] ? kDaySelected : L'1';
    // Three blanks bring "W" and its seven flags to the 11 characters before the clock.
    return field + L"   " + Formatted(kTimeForm, time, locale);
}

std::wstring ReserveTimeText(const ReserveTime& time, const Locale& locale, bool use_english) {
    if (!time.weekdays)
        return ReserveTimeField(time, locale);
    std::wstring text;
    for (size_t day = 0; day < time.weekdays->size(); ++day) {
        if ((*time.weekdays)[day])
            text += captions::kWeekdays[day].In(use_english);
    }
    return text + L' ' + Formatted(kTimeForm, time, locale);
}

LocalTime ResolveReserveTime(const ReserveTime& time, LocalTime now) {
    if (!time.weekdays)
        return time.date + time.time_of_day;
    // Seven days starting with today cover each weekday once. If now is a Wednesday and just
    // Monday is selected, the result lies five days ahead.
    for (local_days date = DateOf(now); date < DateOf(now) + weeks(1); date += days(1)) {
        // iso_encoding counts Monday as 1 and Sunday as 7, the bits start at 0.
        if ((*time.weekdays)[weekday(date).iso_encoding() - 1])
            return date + time.time_of_day;
    }
    return LocalTime(time.time_of_day);  // no day is selected: long past
}

}  // namespace vantrel
