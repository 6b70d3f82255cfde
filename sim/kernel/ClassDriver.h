#pragma once

#include <string_view>

#include "sim/kernel/Bus.h"

namespace vantrel::sim {

enum class Timing {
    kAtOnce,  ///< In the dispatch routine.
    kLater,   ///< From another thread, at DISPATCH_LEVEL.
    kHeld,    ///< The same, but not before ReleaseHeld.
};

/// A request takes effect when it arrives; this is how its IRP is completed.
struct Answer {
    NTSTATUS status = STATUS_SUCCESS;
    Timing timing = Timing::kAtOnce;
    /// Runs in the dispatch routine, between the effect and the completion.
    std::function<void()> meanwhile = nullptr;
};

/// Everything below Plugward: the subunit's physical device, which takes the IEC 61883 requests, and a
/// lower filter on top of it, which takes all others.
class ClassDriver {
public:
    /// Is given the request's name (see RequestName), by one thread at a time.
    using Policy = std::function<Answer(std::string_view)>;

    ClassDriver();
    ~ClassDriver();

    DEVICE_OBJECT* PhysicalDevice() const { return physical_device_; }
    DEVICE_OBJECT* LowerFilter() const { return lower_filter_; }

    /// How every request of this name is answered from now on.
    void On(const std::string& name, Answer answer);
    /// How the other requests are answered.
    void SetPolicy(Policy policy);
    size_t HeldCount();
    void ReleaseHeld();
    /// Returns once the late answers that are due have been given.
    void WaitUntilIdle() { completer_.WaitUntilIdle(); }

    /// The requests since the last call (see RequestText).
    Lines TakeLog();
    void StopLogging();

    Bus bus;

private:
    static NTSTATUS Dispatch(DEVICE_OBJECT* device, IRP* irp);
    DEVICE_OBJECT* NewDevice();
    Answer Receive(IRP* irp);
    void CompleteLater(IRP* irp);

    DRIVER_OBJECT driver_{};
    DEVICE_OBJECT* physical_device_;
    DEVICE_OBJECT* lower_filter_;
    std::mutex mutex_;
    std::map<std::string, Answer, std::less<>> answers_;
    Policy policy_ = [](std::string_view) { return Answer{}; };
    std::vector<IRP*> held_;
    std::optional<Lines> log_{std::in_place};
    WorkerThread completer_;
};

}  // namespace vantrel::sim
