#include "driver/StreamAbort.h"

#include "driver/FrameTransfer.h"
#include "driver/StreamTable.h"

namespace plugward {

namespace {

// PASSIVE_LEVEL, in a system worker thread. The stream may be freed as soon as AbortDone is set; the
// device, and TableLock with it, is kept by the work item until this routine returns.
void NTAPI StreamAbortWorker(DEVICE_OBJECT* device, void* context) {
    auto& stream = *static_cast<StreamInstance*>(context);
    if (stream.RunState.Load() != KSSTATE_STOP)
        CancelAllAttachedFrames(stream);
    IoFreeWorkItem(stream.AbortItem);

    // One step under the lock, or this event could pass for the end of the next abort.
    const SpinLockGuard lock(ExtensionOf(device).TableLock);
    stream.AbortItem = nullptr;
    stream.AbortBusy.Store(false);
    KeSetEvent(&stream.AbortDone, IO_NO_INCREMENT, FALSE);
}

}  // namespace

NTSTATUS BeginStreamAbort(StreamInstance& stream) {
    {
        const SpinLockGuard lock(stream.Owner->TableLock);
        if (stream.AbortBusy.Load())
            return STATUS_SUCCESS;  // the running abort covers this one
        stream.AbortItem = IoAllocateWorkItem(stream.Owner->OwnDevice);
        if (!stream.AbortItem)
            return STATUS_INSUFFICIENT_RESOURCES;
        stream.AbortBusy.Store(true);
        KeClearEvent(&stream.AbortDone);
    }
    IoQueueWorkItem(stream.AbortItem, StreamAbortWorker, DelayedWorkQueue, &stream);
    return STATUS_SUCCESS;
}

void WaitStreamAborts(UpperExtension& extension) {
    for (ULONG slot = 0; slot < kMaxStreams; ++slot) {
        const auto stream = StreamReference::ToSlot(extension, slot);
        if (stream.Get())
            WaitFor(&stream.Get()->AbortDone);
    }
}

}  // namespace plugward
