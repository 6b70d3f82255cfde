#pragma once

#include <cstdint>

#include "platform/LocalTime.h"

namespace vantrel {

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime Now() = 0;
    /// Blocks the calling thread and dispatches no message meanwhile.
    virtual void WaitMilliseconds(int32_t milliseconds) = 0;
};

class SystemClock final : public Clock {
public:
    LocalTime Now() override;
    void WaitMilliseconds(int32_t milliseconds) override;
};

}  // namespace vantrel
