#pragma once

#include <bitset>
#include <optional>
#include <string>

#include "platform/Locale.h"

namespace vantrel {

/// Bit 0 is Monday.
using Weekdays = std::bitset<7>;

/// The start or the end of a reservation: one moment, or a time of day on some weekdays.
struct ReserveTime {
    /// The characters it takes in an entry: "2026/03/01 21:00:00", or "W0111011   21:00:00".
    static constexpr size_t kFieldLength = 19;

    /// Set for a weekly time, whose `date` means nothing.
    std::optional<Weekdays> weekdays;
    std::chrono::local_days date;
    std::chrono::seconds time_of_day{};
};

std::optional<ReserveTime> ParseReserveTime(std::wstring_view field, const Locale& locale);
std::wstring ReserveTimeField(const ReserveTime& time, const Locale& locale);

/// As the grid shows it: a weekly time reads "MoFr 21:00:00".
std::wstring ReserveTimeText(const ReserveTime& time, const Locale& locale, bool use_english);

/// A weekly time falls on the day of `now` when that day is selected, whether or not it has passed;
/// otherwise on some later day.
LocalTime ResolveReserveTime(const ReserveTime& time, LocalTime now);

}  // namespace vantrel
