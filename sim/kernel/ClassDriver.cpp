/*
 * Answers the IRPs that reach the two lowest devices of the stack. Dispatch asks Receive for the
 * answer, lets the bus carry out a class request, runs the answer's callback and then completes
 * the IRP at once, through `completer_`, or after ReleaseHeld. `mutex_` guards the answers, the
 * policy, the log and the held IRPs.
 */
#include "sim/kernel/ClassDriver.h"

#include <algorithm>
#include <utility>

#include "sim/kernel/RequestText.h"
#include "sim/kernel/Synchronization.h"

namespace vantrel::sim {

ClassDriver::ClassDriver() : physical_device_(NewDevice()), lower_filter_(NewDevice()) {
    std::ranges::fill(driver_.MajorFunction, &Dispatch);
    IoAttachDeviceToDeviceStack(lower_filter_, physical_device_);
}

ClassDriver::~ClassDriver() {
    // Completions still under way may touch the devices, so they finish first. Detaching precedes
    // deletion because IoDeleteDevice faults on an attached device.
    WaitUntilIdle();
    IoDetachDevice(physical_device_);
    IoDeleteDevice(lower_filter_);
    IoDeleteDevice(physical_device_);
}

void ClassDriver::On(const std::string& name, Answer answer) {
    const std::lock_guard lock(mutex_);
    answers_[name] = std::move(answer);
}

void ClassDriver::SetPolicy(Policy policy) {
    const std::lock_guard lock(mutex_);
    policy_ = std::move(policy);
}

size_t ClassDriver::HeldCount() {
    const std::lock_guard lock(mutex_);
    return held_.size();
}

void ClassDriver::ReleaseHeld() {
    const std::lock_guard lock(mutex_);
    for (IRP* irp : std::exchange(held_, {}))
        CompleteLater(irp);
}

Lines ClassDriver::TakeLog() {
    const std::lock_guard lock(mutex_);
    // Leaves an empty log, so logging goes on. After StopLogging there is no log, and value()
    // would throw.
    return std::exchange(log_.value(), {});
}

void ClassDriver::StopLogging() {
    const std::lock_guard lock(mutex_);
    log_.reset();
}

NTSTATUS ClassDriver::Dispatch(DEVICE_OBJECT* device, IRP* irp) {
    ClassDriver& self = **static_cast<ClassDriver**>(device->DeviceExtension);
    plugward::AV_61883_REQUEST* request = ClassRequestOf(irp);
    if (device != (request ? self.physical_device_ : self.lower_filter_))
        Kernel::Current().Fault("request sent to the wrong device");

    // This is a copy and `mutex_` is free again, so the callback may itself call On or
    // ReleaseHeld.
    const Answer answer = self.Receive(irp);
    if (request)
        self.bus.Serve(*request, NT_SUCCESS(answer.status));
    if (answer.meanwhile)
        answer.meanwhile();
    if (IoGetCurrentIrpStackLocation(irp)->MajorFunction == IRP_MJ_POWER)
        PoStartNextPowerIrp(irp);

    irp->IoStatus.Status = answer.status;
    if (answer.timing == Timing::kAtOnce) {
        IoCompleteRequest(irp, IO_NO_INCREMENT);
        return answer.status;
    }
    // Must come before the IRP is passed on, since another thread may complete it at once and its
    // sender may then free it.
    IoMarkIrpPending(irp);
    if (answer.timing == Timing::kLater) {
        self.CompleteLater(irp);
    } else {
        const std::lock_guard lock(self.mutex_);
        self.held_.push_back(irp);
    }
    return STATUS_PENDING;
}

DEVICE_OBJECT* ClassDriver::NewDevice() {
    DEVICE_OBJECT* device = nullptr;
    IoCreateDevice(&driver_, sizeof(void*), nullptr, FILE_DEVICE_UNKNOWN, 0, FALSE, &device);
    *static_cast<ClassDriver**>(device->DeviceExtension) = this;
    device->Flags = 0;
    return device;
}

Answer ClassDriver::Receive(IRP* irp) {
    const std::string_view name = RequestName(irp);
    const std::lock_guard lock(mutex_);
    if (log_)
        log_->push_back(RequestText(irp));
    const auto answer = answers_.find(name);
    // An answer set for the name wins over the policy. The policy runs under `mutex_`, so it must
    // not call back into On, SetPolicy or HeldCount.
    return answer != answers_.end() ? answer->second : policy_(name);
}

void ClassDriver::CompleteLater(IRP* irp) {
    completer_.Post([irp] {
        const DispatchLevelScope raised;
        IoCompleteRequest(irp, IO_NO_INCREMENT);
    });
}

}  // namespace vantrel::sim
