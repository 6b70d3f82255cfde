#include "platform/Clock.h"

#include <algorithm>

#include "platform/windows/SystemTime.h"

namespace vantrel {

LocalTime SystemClock::Now() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return FromSystemTime(now);
}

void SystemClock::WaitMilliseconds(int32_t milliseconds) {
    Sleep(std::max(milliseconds, 0));
}

}  // namespace vantrel
