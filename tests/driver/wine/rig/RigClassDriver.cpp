/*
 * Plays the device at the bottom of the stack: it logs and answers the requests that reach it and
 * queues the frames it is given. Receive decides each answer under the lock, and
 * ClassDriverDispatch then completes the request, at once or from a work item. FinishFrame takes
 * the oldest queued frame, fills it and calls its notify routine. TakeLog hands over the log and
 * starts a new one.
 */
#include "tests/driver/wine/rig/RigClassDriver.h"

namespace vantrel::rig {

using namespace plugward;

namespace {

// Both handles are mere markers, never dereferenced here. Serve hands them out and later checks
// that they come back.
const auto kPlug = reinterpret_cast<HANDLE>(0x1000);
const auto kConnection = reinterpret_cast<HANDLE>(0x2000);

KSPIN_LOCK lock;  ///< Guards the next three. Zero is a free spin lock.
Log received;
CIP_FRAME* frames[kBuffers];  ///< The oldest first.
ULONG frame_count;

void Note(uint32_t request) {
    // Once the 32 entries are used up, further requests go unlogged until TakeLog resets the
    // count.
    if (received.count < RTL_NUMBER_OF(received.requests))
        received.requests[received.count++] = request;
}

// Closes the gap in place and keeps the order: {A, B, C} without A becomes {B, C} with a count of
// 2. A frame that is not queued changes nothing. The caller holds the lock.
void Withdraw(const CIP_FRAME* frame) {
    ULONG kept = 0;
    for (ULONG i = 0; i < frame_count; ++i) {
        if (frames[i] != frame)
            frames[kept++] = frames[i];
    }
    frame_count = kept;
}

/// False for a request that does not fit the stream.
bool Serve(AV_61883_REQUEST& request) {
    switch (request.Function) {
    case Av61883_GetUnitInfo:
    case Av61883_SetUnitInfo:
        return request.UnitInfo.Information != nullptr;
    case Av61883_GetPlugHandle:
        request.PlugHandle.Plug = kPlug;
        return true;
    case Av61883_GetPlugState:
        return request.PlugState.Plug == kPlug;
    case Av61883_Connect:
        request.Connect.Connection = kConnection;
        return request.Connect.OutputPlug == kPlug;
    case Av61883_AttachFrame:
        // A frame must be 16 * 192 = 3072 bytes long, and a fifth one is refused while four are
        // queued.
        if (request.AttachFrame.FrameLength != kFrameBytes || frame_count == kBuffers)
            return false;
        frames[frame_count++] = request.AttachFrame.Frame;
        return true;
    case Av61883_CancelFrame:
        Withdraw(request.CancelFrame.Frame);
        return true;
    default:
        // Requests without a case above, such as listen, stop and disconnect, are judged by their
        // connection alone.
        return request.Connection == kConnection;
    }
}

NTSTATUS Receive(const IO_STACK_LOCATION& location) {
    const SpinLockGuard guard(lock);
    if (location.MajorFunction != IRP_MJ_INTERNAL_DEVICE_CONTROL) {
        // Wine asks for the device's identifier when the hardware key is opened, and this device has none.
        if (location.MajorFunction == IRP_MJ_PNP && location.MinorFunction == IRP_MN_QUERY_ID)
            return STATUS_NOT_SUPPORTED;
        // Set power has minor function 2 and is logged as 0x202.
        Note((location.MajorFunction == IRP_MJ_PNP ? kLoggedPnp : kLoggedPower) + location.MinorFunction);
        return STATUS_SUCCESS;
    }
    if (location.Parameters.DeviceIoControl.IoControlCode != IOCTL_61883_CLASS)
        return STATUS_NOT_SUPPORTED;
    auto& request = *static_cast<AV_61883_REQUEST*>(location.Parameters.Others.Argument1);
    // Noted before it is served, so a refused request shows up in the log as well.
    Note(request.Function);
    return Serve(request) ? STATUS_SUCCESS : STATUS_INVALID_PARAMETER;
}

void NTAPI CompleteFromWorkItem(DEVICE_OBJECT*, void* context) {
    auto* irp = static_cast<IRP*>(context);
    // The item is freed first, because the IRP that holds its pointer may be gone once it is
    // completed.
    IoFreeWorkItem(static_cast<PIO_WORKITEM>(irp->Tail.Overlay.DriverContext[0]));
    IoCompleteRequest(irp, IO_NO_INCREMENT);
}

}  // namespace

NTSTATUS ClassDriverDispatch(DEVICE_OBJECT* device, IRP* irp) {
    const IO_STACK_LOCATION& location = *IoGetCurrentIrpStackLocation(irp);
    const NTSTATUS status = irp->IoStatus.Status = Receive(location);
    if (location.MajorFunction != IRP_MJ_INTERNAL_DEVICE_CONTROL) {
        IoCompleteRequest(irp, IO_NO_INCREMENT);
        return status;
    }
    PIO_WORKITEM item = IoAllocateWorkItem(device);
    irp->Tail.Overlay.DriverContext[0] = item;
    // Has to come before queueing, as the work item may complete the IRP before this routine
    // returns. A request marked pending must also return STATUS_PENDING.
    IoMarkIrpPending(irp);
    IoQueueWorkItem(item, CompleteFromWorkItem, DelayedWorkQueue, irp);
    return STATUS_PENDING;
}

NTSTATUS FinishFrame(const uint8_t* data, ULONG cycle_time) {
    CIP_FRAME* frame = nullptr;
    {
        const SpinLockGuard guard(lock);
        if (frame_count == 0)
            return STATUS_NOT_FOUND;
        frame = frames[0];
        // The frame leaves the queue and the lock is released before the notify routine runs. That
        // routine may attach a frame again, which comes back through Receive and takes the same
        // lock.
        Withdraw(frame);
    }
    RtlCopyMemory(frame->Packet, data, kFrameBytes);
    frame->Timestamp = cycle_time;
    frame->Status = CIP_STATUS_SUCCESS;
    CIP_NOTIFY_INFO info{kConnection, frame->NotifyContext, frame};
    return static_cast<NTSTATUS>(frame->pfnNotify(&info));
}

Log TakeLog() {
    const SpinLockGuard guard(lock);
    const Log log = received;
    received.count = 0;
    return log;
}

}  // namespace vantrel::rig
