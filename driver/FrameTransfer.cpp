#include "driver/FrameTransfer.h"

#include "driver/FrameCallbacks.h"
#include "driver/Irps.h"
#include "driver/StreamFormat.h"
#include "driver/UnitRequests.h"

namespace plugward {

namespace {

// StreamLock held, FrameIrpIdle set. The completion routine sets it again, as its last use of the stream.
NTSTATUS SendFrameRequest(FrameSlot& slot, PIO_COMPLETION_ROUTINE completion) {
    KeClearEvent(&slot.FrameIrpIdle);
    Prepare61883Irp(slot.FrameIrp, slot.FrameRequest);
    IoSetCompletionRoutine(slot.FrameIrp, completion, &slot, TRUE, TRUE, TRUE);
    return IoCallDriver(slot.Stream->Owner->PhysicalDevice, slot.FrameIrp);
}

// DISPATCH_LEVEL or below. A refusal fails the client's request here, whether it comes at once or later.
NTSTATUS NTAPI AttachFrameCompletion(DEVICE_OBJECT*, IRP* frame_irp, void* context) {
    auto& slot = *static_cast<FrameSlot*>(context);
    const NTSTATUS status = frame_irp->IoStatus.Status;
    IRP* refused = nullptr;
    if (!NT_SUCCESS(status)) {
        FlowRecord& flow = *slot.Stream->Flow;
        const SpinLockGuard lock(flow.ListLock);
        if (slot.Attached) {  // else the class driver has notified the frame all the same
            TakeOffAttachedList(flow, slot);
            refused = ReleaseSlot(flow, slot);
        }
    }
    // Before the completion, from which the client may try again with this very slot.
    KeSetEvent(&slot.FrameIrpIdle, IO_NO_INCREMENT, FALSE);
    if (refused)
        CompleteRequest(refused, status);
    return STATUS_MORE_PROCESSING_REQUIRED;
}

// DISPATCH_LEVEL or below. The cancel request's own status does not matter.
NTSTATUS NTAPI CancelFrameCompletion(DEVICE_OBJECT*, IRP*, void* context) {
    auto& slot = *static_cast<FrameSlot*>(context);
    IRP* client = nullptr;
    {
        FlowRecord& flow = *slot.Stream->Flow;
        const SpinLockGuard lock(flow.ListLock);
        client = ReleaseSlot(flow, slot);
    }
    CompleteRequest(client, STATUS_CANCELLED);
    // After the completion, so that a close returns only when the client has its cancelled requests back.
    KeSetEvent(&slot.FrameIrpIdle, IO_NO_INCREMENT, FALSE);
    return STATUS_MORE_PROCESSING_REQUIRED;
}

ULONG CipFrameFlags(const StreamInstance& stream) {
    if (IsDvFormat(*stream.Format))
        return stream.IsCapture() ? CIP_VALIDATE_FIRST_SOURCE | CIP_RESET_FRAME_ON_DISCONTINUITY
                                  : CIP_DV_STYLE_SYT;
    return stream.IsCapture() && stream.Format->OptionFlags != 0 ? CIP_STRIP_SOURCE_HEADER : 0;
}

void PrepareFrameAttach(FrameSlot& slot, IRP* client, const AVCSTRM_BUFFER_STRUCT& buffer) {
    const StreamInstance& stream = *slot.Stream;
    slot.ClientIrp = client;
    slot.KsHeader = buffer.StreamHeader;
    slot.ClockMaster = buffer.ClockProvider != 0;

    CIP_FRAME& frame = *slot.CipRef;
    frame.Reserved = nullptr;
    frame.Flags = CipFrameFlags(stream);
    frame.pfnValidate = frame.Flags & CIP_VALIDATE_FIRST_SOURCE ? ValidateDvFrameStart : nullptr;
    frame.ValidateContext = stream.IsCapture() ? &slot : nullptr;
    frame.pfnNotify = stream.IsCapture() ? CaptureFrameNotify : RenderFrameNotify;
    frame.NotifyContext = &slot;
    frame.Status = CIP_STATUS_SUCCESS;
    frame.Packet = static_cast<UCHAR*>(buffer.FrameBuffer);

    Begin61883Request(slot.FrameRequest, Av61883_AttachFrame);
    slot.FrameRequest.AttachFrame = {.Connection = stream.Connection.Load(),
                                     .FrameLength = stream.Flow->FrameBytes,
                                     .SourceLength = stream.Flow->PacketBytes,
                                     .Frame = &frame};
}

/// Takes ListLock around TakeFreeSlot or TakeAttachedSlot.
FrameSlot* TakeLocked(FlowRecord& flow, FrameSlot* (*take)(FlowRecord&)) {
    const SpinLockGuard lock(flow.ListLock);
    return take(flow);
}

void SetCancelling(FlowRecord& flow, bool cancelling) {
    const SpinLockGuard lock(flow.ListLock);
    flow.Cancelling = cancelling;
}

NTSTATUS AttachFrame(IRP* client, StreamInstance& stream, const AVCSTRM_BUFFER_STRUCT& buffer) {
    FlowRecord& flow = *stream.Flow;
    FrameSlot* slot = TakeLocked(flow, TakeFreeSlot);
    if (!slot)
        return STATUS_INSUFFICIENT_RESOURCES;
    WaitFor(&slot->FrameIrpIdle);
    PrepareFrameAttach(*slot, client, buffer);

    // Marked pending first: the class driver may finish the frame before IoCallDriver returns.
    IoMarkIrpPending(client);
    {
        const SpinLockGuard lock(flow.ListLock);
        PutOnAttachedList(flow, *slot);
    }
    SendFrameRequest(*slot, AttachFrameCompletion);
    return STATUS_PENDING;
}

NTSTATUS SubmitFrame(IRP* client, StreamInstance& stream, const AVCSTRM_BUFFER_STRUCT& buffer,
                     ULONG direction) {
    if (stream.AbortBusy.Load())
        return STATUS_CANCELLED;
    if (stream.Direction != direction || !buffer.StreamHeader)
        return STATUS_INVALID_PARAMETER;

    constexpr ULONG kWithoutData =
        KSSTREAM_HEADER_OPTIONSF_ENDOFSTREAM | KSSTREAM_HEADER_OPTIONSF_TYPECHANGED;
    if (direction == KSPIN_DATAFLOW_IN && (buffer.StreamHeader->OptionsFlags & kWithoutData))
        return STATUS_SUCCESS;
    if (buffer.StreamHeader->FrameExtent < stream.Flow->FrameBytes || !buffer.FrameBuffer)
        return STATUS_INVALID_PARAMETER;

    const ULONG state = stream.RunState.Load();
    if (state == KSSTATE_STOP || state == KSSTATE_ACQUIRE || !stream.Connection.Load())
        return STATUS_CANCELLED;
    return AttachFrame(client, stream, buffer);
}

}  // namespace

NTSTATUS SubmitCaptureFrame(IRP* client, StreamInstance& stream, const AVCSTRM_BUFFER_STRUCT& buffer) {
    return SubmitFrame(client, stream, buffer, KSPIN_DATAFLOW_OUT);
}

NTSTATUS SubmitRenderFrame(IRP* client, StreamInstance& stream, const AVCSTRM_BUFFER_STRUCT& buffer) {
    return SubmitFrame(client, stream, buffer, KSPIN_DATAFLOW_IN);
}

NTSTATUS CancelAllAttachedFrames(StreamInstance& stream) {
    // The frames are cancelled even if the stop fails: nothing else would complete their requests.
    NTSTATUS status = StopIsochTransfer(stream);

    const MutexGuard lock(stream.StreamLock);
    FlowRecord& flow = *stream.Flow;
    SetCancelling(flow, true);
    // A cancel request travels on the IRP of the frame's attach request.
    WaitForFrameIrps(flow);
    while (FrameSlot* slot = TakeLocked(flow, TakeAttachedSlot)) {
        Begin61883Request(slot->FrameRequest, Av61883_CancelFrame);
        slot->FrameRequest.CancelFrame = {.Connection = stream.Connection.Load(), .Frame = slot->CipRef};
        status = SendFrameRequest(*slot, CancelFrameCompletion);
    }
    SetCancelling(flow, false);
    return status;
}

}  // namespace plugward
