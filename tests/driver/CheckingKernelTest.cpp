// The other tests lean on the kernel's checks, so each check is shown to fire.

#include "sim/kernel/Synchronization.h"
#include "tests/driver/TestStack.h"

namespace vantrel::test {
namespace {

// Stops the completion here, so the IRP still belongs to SendTo, which may use it again and must
// free it.
NTSTATUS KeepIrp(DEVICE_OBJECT*, IRP*, void*) {
    return STATUS_MORE_PROCESSING_REQUIRED;
}

NTSTATUS Complete(DEVICE_OBJECT*, IRP* irp) {
    IoCompleteRequest(irp, IO_NO_INCREMENT);
    return STATUS_SUCCESS;
}

// The mark and the status must go together; whoever calls this leaves the completion to a later
// step.
NTSTATUS LeavePending(DEVICE_OBJECT*, IRP* irp) {
    IoMarkIrpPending(irp);
    return STATUS_PENDING;
}

/// Sends an IRP to a device with this dispatch routine, runs `afterwards`, and frees the IRP.
void SendTo(PDRIVER_DISPATCH dispatch, PDRIVER_DISPATCH afterwards = nullptr,
            const IO_STACK_LOCATION& location = Location(IRP_MJ_CREATE)) {
    DRIVER_OBJECT driver{};
    driver.MajorFunction[location.MajorFunction] = dispatch;
    DEVICE_OBJECT device{};
    device.DriverObject = &driver;
    IRP* irp = IoAllocateIrp(1, FALSE);
    *IoGetNextIrpStackLocation(irp) = location;
    // Set after the location has been copied, as the copy would overwrite the routine, which is
    // kept in the same stack location.
    IoSetCompletionRoutine(irp, KeepIrp, nullptr, TRUE, TRUE, TRUE);
    IoCallDriver(&device, irp);
    // Runs after the dispatch routine has returned, which is where a late completion, a second one
    // or a late mark comes from.
    if (afterwards)
        afterwards(&device, irp);
    IoFreeIrp(irp);
}

// Holding the lock raises the IRQL to DISPATCH_LEVEL for as long as the action runs.
void UnderSpinLock(const std::function<void()>& action) {
    KSPIN_LOCK lock;
    KeInitializeSpinLock(&lock);
    const SpinLockGuard guard(lock);
    action();
}

// The faults are compared as a whole and in order, so an extra report fails the test as surely as
// a missing one.
struct Misdeed {
    Lines faults;
    std::function<void()> commit;
};

// The first entry does nothing wrong: an IRP that is marked, returned as pending and completed
// later must raise no fault. The others each break a rule, with the rest of the IRP's or block's
// life kept in order where that is possible, so that no second fault joins in.
const Misdeed kMisdeeds[] = {
    {{}, [] { SendTo(LeavePending, Complete); }},
    {{"wait at raised IRQL"},
     [] {
         KEVENT event;
         // The event is already signalled, so the wait could return at once: only the IRQL is at
         // fault, and the test cannot hang.
         KeInitializeEvent(&event, NotificationEvent, TRUE);
         UnderSpinLock([&] { WaitFor(&event); });
     }},
    {{"paged allocation at raised IRQL"},
     [] { UnderSpinLock([] { Free(ExAllocatePoolWithTag(PagedPool, 1, kPoolTag)); }); }},
    {{"allocation on the frame path"},
     [] {
         const NoAllocationScope frame_path;
         Free(Allocate<int>());
     }},
    {{"wrong pool tag"}, [] { Free(ExAllocatePoolWithTag(NonPagedPool, 1, 0)); }},
    {{"pool block left allocated"}, [] { Allocate<int>(); }},
    {{"IRP left allocated"}, [] { IoAllocateIrp(1, FALSE); }},
    {{"IRP completed twice"}, [] { SendTo(Complete, Complete); }},
    {{"IRP completed under a spin lock"}, [] { UnderSpinLock([] { SendTo(Complete); }); }},
    {{"IRP freed while it is still below", "IRP never completed"}, [] { SendTo(LeavePending); }},
    {{"IRP sent again while it is still below"},
     [] {
         // The IRP is completed after the second sending, so it is not also reported as never
         // completed.
         SendTo(LeavePending, [](DEVICE_OBJECT* device, IRP* irp) {
             IoCallDriver(device, irp);
             return Complete(device, irp);
         });
     }},
    {{"pending status without the mark"},
     [] { SendTo([](auto*, auto*) { return STATUS_PENDING; }, Complete); }},
    {{"pending mark without the status"},
     [] {
         // The mark is set, but Complete returns STATUS_SUCCESS.
         SendTo([](DEVICE_OBJECT* device, IRP* irp) {
             IoMarkIrpPending(irp);
             return Complete(device, irp);
         });
     }},
    {{"IRP marked pending after its completion"}, [] { SendTo(Complete, LeavePending); }},
    {Lines(2, "capabilities query without Address and UINumber of -1"),
     [] {
         // Each round sets one of the two fields to all ones and leaves the other at 0, so both
         // queries are faulty and two reports are due.
         for (const auto only_one : {&DEVICE_CAPABILITIES::Address, &DEVICE_CAPABILITIES::UINumber}) {
             DEVICE_CAPABILITIES capabilities{};
             capabilities.*only_one = MAXULONG;
             IO_STACK_LOCATION query = Location(IRP_MJ_PNP, IRP_MN_QUERY_CAPABILITIES);
             query.Parameters.DeviceCapabilities.Capabilities = &capabilities;
             SendTo(Complete, nullptr, query);
         }
     }},
};

TEST(CheckingKernel, ReportsEachMisdeed) {
    for (const Misdeed& misdeed : kMisdeeds) {
        Lines faults;
        {
            // The kernel lives only in this block, so what it reports on its destruction, such as
            // leaks, is in the list before the comparison.
            const Kernel kernel([&](const std::string& fault) { faults.push_back(fault); });
            misdeed.commit();
        }
        EXPECT_EQ(faults, misdeed.faults);
    }
}

TEST(CheckingKernel, KnowsTheDriversLockOrder) {
    Lines faults;
    DeviceStack stack([&](const std::string& fault) { faults.push_back(fault); });
    stack.AddDevice();
    Stream stream{stack.filter};
    ASSERT_EQ(stream.Open(kCapture, Mpeg2TsFormat()), STATUS_SUCCESS);
    StreamInstance& instance = InstanceOf(stream);
    {
        // Each inner lock is released before the next is taken, so each is judged against
        // StreamLock alone. The list lock may follow it; the three after that may not, which makes
        // three reports.
        const MutexGuard outer(instance.StreamLock);
        { const SpinLockGuard allowed(instance.Flow->ListLock); }
        EXPECT_EQ(faults, Lines{});
        { const MutexGuard same_rank(instance.RequestLock); }
        { const MutexGuard lower_rank(instance.StateLock); }
        { const SpinLockGuard unranked(instance.Owner->TableLock); }
    }
    EXPECT_EQ(faults, Lines(3, "broken lock order"));
    stream.Close();
}

}  // namespace
}  // namespace vantrel::test
