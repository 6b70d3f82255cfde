#pragma once

#include <chrono>

namespace vantrel {

/// A reading of the wall clock. Reservations are made in local time, so nothing converts to UTC.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

inline std::chrono::local_days DateOf(LocalTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

inline std::chrono::seconds TimeOfDay(LocalTime time) {
    return std::chrono::floor<std::chrono::seconds>(time - DateOf(time));
}

}  // namespace vantrel
