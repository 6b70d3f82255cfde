#include "driver/Dispatch.h"
#include "driver/FrameTransfer.h"
#include "driver/Irps.h"
#include "driver/StreamAbort.h"
#include "driver/StreamLifetime.h"
#include "driver/StreamState.h"
#include "driver/StreamTable.h"

namespace plugward {

namespace {

/// Spares the class driver an open that cannot succeed. A context is looked up where it is used, since a
/// close may come in between.
NTSTATUS CheckStreamRequest(UpperExtension& extension, AVCSTRM_FUNCTION function, const void* context) {
    if (function == AVCSTRM_OPEN)
        return IsStreamTableFull(extension) ? STATUS_INSUFFICIENT_RESOURCES : STATUS_SUCCESS;
    return context ? STATUS_SUCCESS : STATUS_INVALID_PARAMETER;
}

NTSTATUS ServeOpenStream(IRP* irp, StreamInstance& stream, AVC_STREAM_REQUEST_BLOCK& block) {
    switch (block.Function) {
    case AVCSTRM_READ: {
        const MutexGuard lock(stream.StreamLock);
        return SubmitCaptureFrame(irp, stream, block.CommandData.BufferStruct);
    }
    case AVCSTRM_WRITE: {
        const MutexGuard lock(stream.StreamLock);
        return SubmitRenderFrame(irp, stream, block.CommandData.BufferStruct);
    }
    case AVCSTRM_ABORT_STREAMING:
        return BeginStreamAbort(stream);
    case AVCSTRM_GET_STATE:
        return QueryStreamState(stream, block.CommandData.StreamState);
    case AVCSTRM_SET_STATE:
        return ChangeStreamState(stream, block.CommandData.StreamState);
    default:
        return STATUS_INVALID_PARAMETER;
    }
}

NTSTATUS Serve(IRP* irp, UpperExtension& extension, AVC_STREAM_REQUEST_BLOCK& block) {
    const NTSTATUS status = CheckStreamRequest(extension, block.Function, block.AVCStreamContext);
    if (!NT_SUCCESS(status))
        return status;
    if (block.Function == AVCSTRM_OPEN)
        return OpenStreamInstance(extension, block.CommandData.OpenStruct);
    if (block.Function == AVCSTRM_CLOSE)
        return CloseStreamInstance(extension, block.AVCStreamContext);

    const auto stream = StreamReference::ToOpenStream(extension, block.AVCStreamContext);
    return stream.Get() ? ServeOpenStream(irp, *stream.Get(), block) : STATUS_INVALID_PARAMETER;
}

}  // namespace

NTSTATUS StreamRequestDispatch(DEVICE_OBJECT* device, IRP* irp) {
    auto* block = static_cast<AVC_STREAM_REQUEST_BLOCK*>(
        IoGetCurrentIrpStackLocation(irp)->Parameters.Others.Argument1);
    const NTSTATUS status = block ? Serve(irp, ExtensionOf(device), *block) : STATUS_INVALID_PARAMETER;
    // A pending request is marked already, and may have been completed and freed by now.
    return status == STATUS_PENDING ? STATUS_PENDING : CompleteRequest(irp, status);
}

}  // namespace plugward
