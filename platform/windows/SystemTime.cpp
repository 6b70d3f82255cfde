/*
 * Converts between SYSTEMTIME and LocalTime by taking the date and the time of day apart and
 * joining them again.
 */
#include "platform/windows/SystemTime.h"

namespace vantrel {

using namespace std::chrono;

// The weekday in the input is ignored, since the date already determines it.
LocalTime FromSystemTime(const SYSTEMTIME& time) {
    return local_days(year(time.wYear) / time.wMonth / time.wDay) + hours(time.wHour) +
           minutes(time.wMinute) + seconds(time.wSecond) + milliseconds(time.wMilliseconds);
}

SYSTEMTIME ToSystemTime(LocalTime time) {
    const year_month_day date(DateOf(time));
    const hh_mm_ss clock(TimeOfDay(time));
    // SYSTEMTIME counts weekdays from Sunday as 0, and so does c_encoding. A time that was read
    // with 789 milliseconds comes back with 0.
    return {.wYear = static_cast<WORD>(int(date.year())),
            .wMonth = static_cast<WORD>(unsigned(date.month())),
            .wDayOfWeek = static_cast<WORD>(weekday(DateOf(time)).c_encoding()),
            .wDay = static_cast<WORD>(unsigned(date.day())),
            .wHour = static_cast<WORD>(clock.hours().count()),
            .wMinute = static_cast<WORD>(clock.minutes().count()),
            .wSecond = static_cast<WORD>(clock.seconds().count()),
            .wMilliseconds = 0};
}

}  // namespace vantrel
