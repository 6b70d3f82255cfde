#pragma once

#include "platform/LocalTime.h"

namespace vantrel::test {

/// A moment in March 2027, whose first day is a Monday. The day may run past the month.
constexpr LocalTime March(int day, std::chrono::milliseconds time_of_day) {
    using namespace std::chrono;
    return local_days(2027y / 3 / 1) + days(day - 1) + time_of_day;
}

}  // namespace vantrel::test
