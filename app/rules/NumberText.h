#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

/// A value that is not negative, with leading zeros up to `digits` digits.
std::wstring Padded(int64_t value, size_t digits);

/// Rounded to four decimals, without trailing zeros: 25, 29.97, 23.976.
std::wstring RateText(double value, wchar_t decimal_separator);

/// Exactly two decimals: 3337 gives 33.37.
std::wstring HundredthsText(int64_t hundredths, wchar_t decimal_separator);

/// Four upper-case hexadecimal digits.
std::wstring PidText(uint16_t pid);

/// 0, which means "find it", for a text that is no hexadecimal number.
uint16_t ParsePid(std::wstring_view text);

/// Decimal digits after optional blanks and a sign, within 32 bits.
std::optional<int> ParseInteger(std::wstring_view text);

/// Empty for anything but "0" to "9".
std::optional<int> DigitValue(wchar_t character);

}  // namespace vantrel
