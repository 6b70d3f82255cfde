#include "driver/FrameCallbacks.h"

#include "driver/Irps.h"
#include "driver/StreamClock.h"

namespace plugward {

namespace {

bool IsGood(const CIP_FRAME& frame) {
    return frame.Status == CIP_STATUS_SUCCESS || frame.Status == CIP_STATUS_FIRST_FRAME;
}

// The two Account routines run with ListLock held, and return the status for the client.

NTSTATUS AccountCapturedFrame(FlowRecord& flow, const FrameSlot& slot) {
    const CIP_FRAME& frame = slot.CipFrame;
    KSSTREAM_HEADER& header = *slot.KsHeader;
    if (!IsGood(frame)) {
        header.OptionsFlags = 0;
        header.DataUsed = 0;
        ++flow.FrameNumber;
        return frame.Status == CIP_STATUS_CORRUPT_FRAME ? STATUS_SUCCESS : STATUS_UNSUCCESSFUL;
    }
    ++flow.FramesDone;
    header.OptionsFlags = KSSTREAM_HEADER_OPTIONSF_SPLICEPOINT;
    header.DataUsed = flow.FrameBytes;
    StampCapturedFrame(slot);
    return STATUS_SUCCESS;
}

NTSTATUS AccountRenderedFrame(FlowRecord& flow, const FrameSlot& slot) {
    if (IsGood(slot.CipFrame))
        ++flow.FramesDone;
    ++flow.FrameNumber;
    return STATUS_SUCCESS;  // also for a frame that failed: clients go on writing
}

ULONG FinishFrame(const CIP_NOTIFY_INFO& info, NTSTATUS (*account)(FlowRecord&, const FrameSlot&)) {
    auto* slot = static_cast<FrameSlot*>(info.Context);
    if (!slot || !slot->Stream || !slot->Stream->Flow)
        return kCipRefused;

    IRP* client = nullptr;
    NTSTATUS status = STATUS_SUCCESS;
    {
        FlowRecord& flow = *slot->Stream->Flow;
        const SpinLockGuard lock(flow.ListLock);
        // A slot is no longer attached when its cancel request has crossed this notification.
        if (flow.Cancelling || !slot->Attached)
            return kCipRefused;
        TakeOffAttachedList(flow, *slot);
        status = account(flow, *slot);
        client = ReleaseSlot(flow, *slot);
    }
    CompleteRequest(client, status);
    return kCipAccepted;
}

}  // namespace

ULONG NTAPI ValidateDvFrameStart(CIP_VALIDATE_INFO* info) {
    const UCHAR* block = info->Packet;
    if (!block)
        return kCipRefused;
    // IEC 61834: the header DIF block of DIF sequence 0, with its three transmitting flags clear.
    const bool is_header_block =
        (block[0] & 0xF0) == 0x10 && block[1] == 0x07 && block[2] == 0x00 && (block[3] & 0x3F) == 0x3F;
    const bool flags_clear = ((block[5] | block[6] | block[7]) & 0x80) == 0;
    return is_header_block && flags_clear ? kCipAccepted : kCipRefused;
}

ULONG NTAPI CaptureFrameNotify(CIP_NOTIFY_INFO* info) {
    return FinishFrame(*info, AccountCapturedFrame);
}

ULONG NTAPI RenderFrameNotify(CIP_NOTIFY_INFO* info) {
    return FinishFrame(*info, AccountRenderedFrame);
}

}  // namespace plugward
