#pragma once

#include <thread>

#include "ui/HiddenWindow.h"

namespace vantrel {

/// Waits 50 ms, has the thread that made it run one tick, waits for that to return, and so on.
/// The hand-off is a posted message, so ticks also run inside dialogs and long conversions.
class PacingThread {
public:
    explicit PacingThread(std::function<void()> tick);
    /// Ends the thread, running its last tick on the way.
    ~PacingThread();

private:
    void Execute();
    void RunQueuedTick();
    /// Sets one of the two flags and wakes the thread.
    void Signal(bool& flag, bool value);

    std::function<void()> tick_;

    // Not events, nor the standard library's types, which are built on them: these cost the idle program
    // less.
    SRWLOCK lock_ = SRWLOCK_INIT;
    CONDITION_VARIABLE changed_ = CONDITION_VARIABLE_INIT;
    bool tick_queued_ = false;
    bool terminated_ = false;

    HiddenWindow window_;
    std::thread thread_;
};

}  // namespace vantrel
