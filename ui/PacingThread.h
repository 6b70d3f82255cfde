#pragma once

#include <atomic>
#include <thread>

#include "platform/windows/Handle.h"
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

    std::function<void()> tick_;
    std::atomic<bool> queued_ = false;
    Owned<HANDLE> terminate_, tick_done_;
    HiddenWindow window_;
    std::thread thread_;
};

}  // namespace vantrel
