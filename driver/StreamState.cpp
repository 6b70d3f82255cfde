#include "driver/StreamState.h"

#include "driver/FrameTransfer.h"
#include "driver/UnitRequests.h"

namespace plugward {

namespace {

// The transitions run at PASSIVE_LEVEL with StateLock held.

NTSTATUS EnterStop(StreamInstance& stream) {
    {
        // From here on no frame is attached.
        const MutexGuard lock(stream.StreamLock);
        stream.RunState.Store(KSSTATE_STOP);
    }
    CancelAllAttachedFrames(stream);
    BreakConnection(stream);
    return STATUS_SUCCESS;
}

NTSTATUS AcquireFromStop(StreamInstance& stream) {
    {
        FlowRecord& flow = *stream.Flow;
        const SpinLockGuard lock(flow.ListLock);
        flow.StreamTime = 0;
        flow.FramesDone = 0;
        if (flow.AttachedCount != 0 || flow.FreeCount == 0)
            return STATUS_UNSUCCESSFUL;
    }
    if (!NT_SUCCESS(MakeConnection(stream)))
        return STATUS_INSUFFICIENT_RESOURCES;
    const NTSTATUS status = ReadRemotePlugState(stream);
    if (!NT_SUCCESS(status))
        BreakConnection(stream);  // the stream stays stopped, so no later stop would do it
    return status;
}

NTSTATUS EnterPause(StreamInstance& stream, ULONG old_state) {
    if (!stream.Connection.Load())
        return STATUS_INSUFFICIENT_RESOURCES;
    {
        const SpinLockGuard lock(stream.Flow->ListLock);
        stream.Resync = true;
        stream.Flow->FrameNumber = 0;
    }
    if (old_state == KSSTATE_RUN)
        StopIsochTransfer(stream);
    return STATUS_SUCCESS;
}

NTSTATUS Transition(StreamInstance& stream, ULONG old_state, ULONG new_state) {
    switch (new_state) {
    case KSSTATE_STOP:
        return EnterStop(stream);
    case KSSTATE_ACQUIRE:
        return old_state == KSSTATE_STOP ? AcquireFromStop(stream) : STATUS_SUCCESS;
    case KSSTATE_PAUSE:
        return EnterPause(stream, old_state);
    case KSSTATE_RUN:
        return StartIsochTransfer(stream);
    default:
        return STATUS_NOT_SUPPORTED;
    }
}

}  // namespace

NTSTATUS QueryStreamState(const StreamInstance& stream, ULONG& state) {
    state = stream.RunState.Load();
    return STATUS_SUCCESS;
}

NTSTATUS ChangeStreamState(StreamInstance& stream, ULONG new_state) {
    const MutexGuard lock(stream.StateLock);
    const ULONG old_state = stream.RunState.Load();
    if (new_state == old_state)
        return STATUS_SUCCESS;

    // Or the abort could hit the next run. Its work item never takes StateLock.
    WaitFor(&stream.AbortDone);
    const NTSTATUS status = Transition(stream, old_state, new_state);
    if (NT_SUCCESS(status))
        stream.RunState.Store(new_state);
    return status;
}

}  // namespace plugward
