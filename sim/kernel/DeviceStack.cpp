/*
 * Loads the driver into the simulated kernel and takes it through its life. The constructor ranks
 * the locks and calls DriverEntry, AddDevice records the device that the driver put on the lower
 * filter, and the destructor removes it and unloads the driver.
 */
#include "sim/kernel/DeviceStack.h"

#include "driver/DriverEntry.h"

namespace vantrel::sim {

using plugward::StreamInstance;

DeviceStack::DeviceStack(Kernel::FaultHandler on_fault) : kernel(std::move(on_fault)) {
    // Equal ranks exclude each other, and TableLock, without a rank, excludes all.
    kernel.RankLock(sizeof(StreamInstance), offsetof(StreamInstance, StateLock), 1);
    kernel.RankLock(sizeof(StreamInstance), offsetof(StreamInstance, StreamLock), 2);
    kernel.RankLock(sizeof(StreamInstance), offsetof(StreamInstance, RequestLock), 2);
    kernel.RankLock(sizeof(StreamInstance), offsetof(StreamInstance, FlowStorage.ListLock), 3);

    driver_.DriverExtension = &driver_extension_;
    if (DriverEntry(&driver_, nullptr) != STATUS_SUCCESS)
        kernel.Panic("the driver does not load");
}

DeviceStack::~DeviceStack() {
    if (below.LowerFilter()->AttachedDevice)
        Pnp(IRP_MN_REMOVE_DEVICE);
    // Queued work items run driver routines, so they must end before the unload.
    kernel.WorkQueue().WaitUntilIdle();
    driver_.DriverUnload(&driver_);
}

NTSTATUS DeviceStack::AddDevice() {
    const NTSTATUS status = driver_extension_.AddDevice(&driver_, below.PhysicalDevice());
    filter = below.LowerFilter()->AttachedDevice;
    return status;
}

}  // namespace vantrel::sim
