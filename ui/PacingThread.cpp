#include "ui/PacingThread.h"

#include "ui/Exceptions.h"

namespace vantrel {

namespace {

constexpr DWORD kPeriodMilliseconds = 50;
constexpr UINT kTickQueued = WM_USER;

}  // namespace

PacingThread::PacingThread(std::function<void()> tick)
    : tick_(std::move(tick)),
      window_([this](UINT message, LPARAM) -> std::optional<LRESULT> {
          if (message != kTickQueued)
              return std::nullopt;
          if (!terminated_)  // else the destructor runs it
              RunQueuedTick();
          return 0;
      }),
      thread_(&PacingThread::Execute, this) {}

PacingThread::~PacingThread() {
    Signal(terminated_, true);
    thread_.join();
    if (tick_queued_)
        RunQueuedTick();
}

void PacingThread::Execute() {
    AcquireSRWLockExclusive(&lock_);
    while (!terminated_) {
        SleepConditionVariableSRW(&changed_, &lock_, kPeriodMilliseconds, 0);
        // A full message queue costs one tick, not all later ones.
        tick_queued_ = PostMessageW(window_.Handle(), kTickQueued, 0, 0);
        while (tick_queued_ && !terminated_)
            SleepConditionVariableSRW(&changed_, &lock_, INFINITE, 0);
    }
    ReleaseSRWLockExclusive(&lock_);
}

void PacingThread::RunQueuedTick() {
    try {
        tick_();
    } catch (...) {
        HandleException();
    }
    Signal(tick_queued_, false);
}

void PacingThread::Signal(bool& flag, bool value) {
    AcquireSRWLockExclusive(&lock_);
    flag = value;
    WakeConditionVariable(&changed_);
    ReleaseSRWLockExclusive(&lock_);
}

}  // namespace vantrel
