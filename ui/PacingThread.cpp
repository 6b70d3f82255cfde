#include "ui/PacingThread.h"

#include "ui/Exceptions.h"

namespace vantrel {
namespace {

constexpr DWORD kPeriodMilliseconds = 50;
constexpr UINT kTickQueued = WM_USER;

}  // namespace

PacingThread::PacingThread(std::function<void()> tick)
    : tick_(std::move(tick)),
      terminate_(CreateEventW(nullptr, /*bManualReset=*/TRUE, FALSE, nullptr)),
      tick_done_(CreateEventW(nullptr, /*bManualReset=*/FALSE, FALSE, nullptr)),
      window_([this](UINT message, LPARAM) -> std::optional<LRESULT> {
          if (message != kTickQueued)
              return std::nullopt;
          RunQueuedTick();
          return 0;
      }),
      thread_(&PacingThread::Execute, this) {}

PacingThread::~PacingThread() {
    SetEvent(terminate_.get());
    thread_.join();
    RunQueuedTick();
}

void PacingThread::Execute() {
    const HANDLE wakers[] = {terminate_.get(), tick_done_.get()};
    do {
        WaitForSingleObject(terminate_.get(), kPeriodMilliseconds);
        queued_ = true;
        // A full message queue costs one tick, not all later ones.
        if (!PostMessageW(window_.Handle(), kTickQueued, 0, 0))
            SetEvent(tick_done_.get());
    } while (WaitForMultipleObjects(std::size(wakers), wakers, FALSE, INFINITE) != WAIT_OBJECT_0);
}

void PacingThread::RunQueuedTick() {
    if (!queued_.exchange(false))
        return;
    try {
        tick_();
    } catch (...) {
        HandleException();
    }
    SetEvent(tick_done_.get());
}

}  // namespace vantrel
