/*
 * Converts numbers to and from text without depending on the C locale; callers pass the decimal
 * separator where one is needed. Parsing is strict: ParseWhole accepts a text only if all of it is
 * a number that fits the type.
 */
#include "app/rules/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwchar>

namespace vantrel {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::wstring_view text, int base) {
    // Must come before the narrowing below, which could turn another character into a digit:
    // U+0131 cut to one byte is "1".
    if (std::any_of(text.begin(), text.end(), [](wchar_t c) { return c > 0x7F; }))
        return std::nullopt;
    const std::string ascii(text.begin(), text.end());
    const char* const end = ascii.data() + ascii.size();
    Number value = 0;
    const auto [stop, error] = std::from_chars(ascii.data(), end, value, base);
    // Refuses an empty text, a value out of range and anything left over, as in "12a".
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

}  // namespace

std::wstring Padded(int64_t value, size_t digits) {
    // Pads but never cuts: 7 in two digits is "07", 2025 stays "2025".
    const std::wstring text = std::to_wstring(value);
    return std::wstring(digits - std::min(digits, text.size()), L'0') + text;
}

std::wstring RateText(double value, wchar_t decimal_separator) {
    const int64_t scaled = std::llround(value * 10000);
    std::wstring decimals = decimal_separator + Padded(scaled % 10000, 4);
    // Drops trailing zeros: 29.97 goes from ".9700" to ".97". For 25 only the separator is left,
    // and the next line then omits it.
    decimals.erase(decimals.find_last_not_of(L'0') + 1);
    return std::to_wstring(scaled / 10000) + (decimals.size() > 1 ? decimals : L"");
}

std::wstring HundredthsText(int64_t hundredths, wchar_t decimal_separator) {
    // The sign is written separately because the division loses it: -5 gives 0 whole units but
    // must read -0.05.
    const int64_t magnitude = std::abs(hundredths);
    return (hundredths < 0 ? L"-" : L"") + std::to_wstring(magnitude / 100) + decimal_separator +
           Padded(magnitude % 100, 2);
}

std::wstring PidText(uint16_t pid) {
    // Four hexadecimal digits, enough for any 16-bit value, and the terminator.
    wchar_t text[5];
    std::swprintf(text, std::size(text), L"%.4X", unsigned{pid});
    return text;
}

uint16_t ParsePid(std::wstring_view text) {
    // Text that does not parse gives 0, as does a typed 0; "10000" is too large for 16 bits and
    // gives 0 as well.
    return ParseWhole<uint16_t>(text, 16).value_or(0);
}

std::optional<int> ParseInteger(std::wstring_view text) {
    // from_chars takes neither leading blanks nor a "+", so both are removed first. Trailing
    // blanks are not, and make the parse fail.
    text.remove_prefix(std::min(text.find_first_not_of(L' '), text.size()));
    if (text.starts_with(L'+'))
        text.remove_prefix(1);
    return ParseWhole<int>(text, 10);
}

std::optional<int> DigitValue(wchar_t character) {
    if (character < L'0' || character > L'9')
        return std::nullopt;
    return character - L'0';
}

}  // namespace vantrel
