/*
 * Expands a date pattern into text. Formatter walks the pattern run by run over an upper-case
 * copy, so letters match in either case, while copied text comes from the pattern as typed. At
 * each position it tries a quoted text, then a half-day mark, then a field, and otherwise copies
 * one character. Composite fields call Format again with the program's own forms, which contain no
 * composite fields themselves, so the recursion ends.
 */
#include "app/rules/DatePattern.h"

#include <algorithm>

#include "app/rules/Ascii.h"
#include "app/rules/NumberText.h"

namespace vantrel {
namespace {

using namespace std::chrono;

/// "AM/PM" and "A/P" are copied in the case in which they were typed; "AMPM" is the locale's word.
constexpr std::wstring_view kHalfDayMarks[] = {L"AM/PM", L"A/P", L"AMPM"};

// Expects text already in upper case; an empty result means that no mark starts here.
std::wstring_view HalfDayMarkAt(std::wstring_view upper) {
    for (const std::wstring_view mark : kHalfDayMarks) {
        if (upper.starts_with(mark))
            return mark;
    }
    return {};
}

bool IsQuote(wchar_t character) {
    return character == L'"' || character == L'\'';
}

/// An hour is on the 12-hour clock when a half-day mark follows before the next hour.
bool HalfDayMarkFollows(std::wstring_view upper) {
    // Stopping at the next H ties a mark to the nearest hour before it: in "HH-HH AMPM" the first
    // hour is on the 24-hour clock and the second on the 12-hour one.
    for (size_t at = 0; at < upper.size() && upper[at] != L'H'; ++at) {
        // Quoted text is skipped, so a mark inside quotes does not change the clock. An open quote
        // skips to the end.
        if (IsQuote(upper[at]))
            at = std::min(upper.find(upper[at], at + 1), upper.size());
        else if (!HalfDayMarkAt(upper.substr(at)).empty())
            return true;
    }
    return false;
}

class Formatter {
public:
    Formatter(LocalTime time, const Locale& locale)
        : time_(time), date_(DateOf(time)), clock_(time - DateOf(time)), locale_(locale) {}

    /// Stops at an open quote and sets `failed`.
    std::wstring Format(const std::wstring& pattern) {
        const std::wstring upper = UpperCase(pattern);
        std::wstring text;
        // The last letter that gave a field. Separators, quotes and marks leave it alone, so the
        // MM in "HH:MM" means minutes, while in "YYYY/MM" it is the month.
        wchar_t previous_letter = 0;
        for (size_t at = 0, next = 0; at < pattern.size(); at = next) {
            const wchar_t letter = upper[at];
            // The end of the run of equal letters; the search gives npos for the last run, hence
            // the limit.
            next = std::min(upper.find_first_not_of(letter, at), upper.size());
            const std::wstring_view rest = std::wstring_view(upper).substr(next);
            if (IsQuote(letter)) {
                const size_t close = pattern.find(letter, at + 1);
                failed = close == std::wstring::npos;
                if (failed)
                    break;
                text += pattern.substr(at + 1, close - at - 1);
                next = close + 1;
            } else if (const auto mark = HalfDayMarkAt(std::wstring_view(upper).substr(at)); !mark.empty()) {
                // Marks are tried before fields, or the M in "AMPM" would be read as a month.
                text += HalfDay(pattern.substr(at, mark.size()));
                next = at + mark.size();
            } else if (const bool minute = letter == L'M' && previous_letter == L'H' && next - at <= 2;
                       const auto field = Field(minute ? L'N' : letter, next - at, rest)) {
                text += *field;
                previous_letter = letter;
            } else {
                // Moves on by one character even within a longer run, so that "AA/P" copies the
                // first A and still finds the mark at the second.
                text += Literal(pattern[at]);
                next = at + 1;
            }
        }
        return text;
    }

    bool failed = false;

private:
    /// A run of `count` equal letters. Empty for a letter that means nothing.
    std::optional<std::wstring> Field(wchar_t letter, size_t count, std::wstring_view rest) {
        const size_t digits = std::min<size_t>(count, 2);
        const unsigned month = unsigned(date_.month());
        // iso_encoding runs from 1 for Monday to 7 for Sunday, so the locale's day names are
        // indexed from Monday at 0.
        const unsigned day_index = weekday(DateOf(time_)).iso_encoding() - 1;
        const int64_t hour = clock_.hours().count();
        switch (letter) {
        case L'Y':
            // One or two letters give 25 for the year 2025, three or more give 2025.
            return count <= 2 ? Padded(int(date_.year()) % 100, 2) : Padded(int(date_.year()), 4);
        case L'M':
            if (count <= 2)
                return Padded(month, digits);
            return (count == 3 ? locale_.short_months : locale_.long_months)[month - 1];
        case L'D':
            if (count <= 2)
                return Padded(unsigned(date_.day()), digits);
            if (count <= 4)
                return (count == 3 ? locale_.short_days : locale_.long_days)[day_index];
            // Five or more letters give the whole date in the program's form.
            return Format(kDateForm);
        case L'H':
            // Maps 0 to 12, 12 to 12 and 13 to 1.
            return Padded(HalfDayMarkFollows(rest) ? (hour + 11) % 12 + 1 : hour, digits);
        case L'N':
            return Padded(clock_.minutes().count(), digits);
        case L'S':
            return Padded(clock_.seconds().count(), digits);
        case L'Z':
            // Seven milliseconds are "7" for a single Z and "007" for a longer run.
            return Padded(clock_.subseconds().count(), count == 1 ? 1 : 3);
        case L'T':
            return Format(kTimeForm);
        case L'C':
            return Format(kDateForm) + L' ' + Format(kTimeForm);
        case L'G':
            return locale_.era_of(time_).name.substr(0, count == 1 ? 1 : std::wstring::npos);
        case L'E':
            return Padded(locale_.era_of(time_).year, digits);
        default:
            return std::nullopt;
        }
    }

    std::wstring HalfDay(const std::wstring& mark) const {
        // Noon itself already counts as afternoon.
        const bool morning = clock_.hours() < 12h;
        const size_t slash = mark.find(L'/');
        if (slash == std::wstring::npos)
            return morning ? locale_.am : locale_.pm;
        return morning ? mark.substr(0, slash) : mark.substr(slash + 1);
    }

    // Only characters outside quotes come through here, so a quoted "/" or ":" stays as typed
    // instead of becoming the locale's separator.
    wchar_t Literal(wchar_t character) const {
        if (character == L'/')
            return locale_.date_separator;
        return character == L':' ? locale_.time_separator : character;
    }

    LocalTime time_;
    year_month_day date_;
    hh_mm_ss<milliseconds> clock_;
    // Held by reference: the locale must outlive the formatter.
    const Locale& locale_;
};

}  // namespace

std::optional<std::wstring> FormatDateTime(const std::wstring& pattern, LocalTime time,
                                           const Locale& locale) {
    Formatter formatter(time, locale);
    std::wstring text = formatter.Format(pattern);
    // Text gathered before an open quote is dropped, not returned in part.
    if (formatter.failed || text.empty())
        return std::nullopt;
    return text;
}

}  // namespace vantrel
