#include "driver/StreamLifetime.h"

#include "driver/FrameTransfer.h"
#include "driver/StreamFormat.h"
#include "driver/StreamTable.h"
#include "driver/UnitRequests.h"

namespace plugward {

namespace {

StreamInstance* NewStream(UpperExtension& extension, const AVCSTRM_OPEN_STRUCT& open) {
    auto* stream = Allocate<StreamInstance>();
    if (!stream)
        return nullptr;
    stream->RequestIrp = IoAllocateIrp(extension.PhysicalDevice->StackSize, FALSE);
    if (!stream->RequestIrp) {
        Free(stream);
        return nullptr;
    }

    stream->Owner = &extension;
    stream->Direction = open.DataFlow;
    stream->RunState.Store(KSSTATE_STOP);
    stream->FormatCopy = *open.AVCFormatInfo;
    stream->Format = &stream->FormatCopy;
    stream->Flow = &stream->FlowStorage;
    stream->Resync = true;
    KeInitializeMutex(&stream->StateLock, 0);
    KeInitializeMutex(&stream->StreamLock, 0);
    KeInitializeMutex(&stream->RequestLock, 0);
    KeInitializeEvent(&stream->AbortDone, NotificationEvent, TRUE);
    KeInitializeEvent(&stream->Unused, NotificationEvent, TRUE);
    return stream;
}

void DeleteStream(StreamInstance* stream) {
    IoFreeIrp(stream->RequestIrp);
    Free(stream);
}

/// The unit's plugs for the stream's direction; 1 when it does not tell.
ULONG CountRemotePlugs(StreamInstance& stream) {
    const PoolBuffer buffer(Allocate<UNIT_CAPABILITIES>());
    UNIT_CAPABILITIES* capabilities = buffer.Get();
    if (!capabilities || ReadUnitCapabilities(stream, capabilities) != STATUS_SUCCESS)
        return 1;
    return stream.IsCapture() ? capabilities->NumOutputPlugs : capabilities->NumInputPlugs;
}

NTSTATUS SetUpStream(StreamInstance& stream) {
    // Capture takes the unit's first output plug, render its last input plug.
    const ULONG plugs = CountRemotePlugs(stream);
    NTSTATUS status = ObtainRemotePlug(stream, stream.IsCapture() || plugs == 0 ? 0 : plugs - 1);
    if (!NT_SUCCESS(status))
        return status;

    status = CreateFramePool(stream);
    if (!NT_SUCCESS(status))
        return status;

    // An overlapping open may have taken the last slot.
    if (!AddToStreamTable(stream)) {
        DestroyFramePool(*stream.Flow);
        return STATUS_INSUFFICIENT_RESOURCES;
    }
    return STATUS_SUCCESS;
}

}  // namespace

NTSTATUS OpenStreamInstance(UpperExtension& extension, AVCSTRM_OPEN_STRUCT& open) {
    if (!open.AVCFormatInfo || !NT_SUCCESS(ValidateFormatInfo(*open.AVCFormatInfo)))
        return STATUS_INVALID_PARAMETER;

    StreamInstance* stream = NewStream(extension, open);
    if (!stream)
        return STATUS_INSUFFICIENT_RESOURCES;

    const NTSTATUS status = SetUpStream(*stream);
    if (NT_SUCCESS(status))
        open.AVCStreamContext = stream;
    else
        DeleteStream(stream);
    return status;
}

NTSTATUS CloseStreamInstance(UpperExtension& extension, const void* context) {
    StreamInstance* stream = BeginClosing(extension, context);
    if (!stream)
        return STATUS_INVALID_PARAMETER;

    WaitFor(&stream->AbortDone);
    if (stream->RunState.Load() != KSSTATE_STOP)
        CancelAllAttachedFrames(*stream);
    WaitForFrameIrps(*stream->Flow);

    if (const NTSTATUS status = DestroyFramePool(*stream->Flow); !NT_SUCCESS(status)) {
        AbandonClosing(*stream);
        return status;
    }
    FinishClosing(*stream);
    DeleteStream(stream);
    return STATUS_SUCCESS;
}

}  // namespace plugward
