#include "driver/UnitRequests.h"

#include "driver/DiagLevel.h"
#include "driver/Irps.h"
#include "driver/StreamFormat.h"

namespace plugward {

namespace {

/// The stream's request block, cleared for one function and locked until the end of the scope.
class UnitRequest {
public:
    UnitRequest(StreamInstance& stream, AV_61883_FUNCTION function)
        : stream_(stream), lock_(stream.RequestLock) {
        Begin61883Request(stream_.Request, function);
    }

    AV_61883_REQUEST* operator->() { return &stream_.Request; }
    NTSTATUS Send() {
        return Call61883Sync(stream_.Owner->PhysicalDevice, stream_.RequestIrp, stream_.Request);
    }

private:
    StreamInstance& stream_;
    MutexGuard lock_;
};

NTSTATUS ExchangeUnitInfo(StreamInstance& stream, AV_61883_FUNCTION function, ULONG level, void* buffer) {
    if (!buffer)
        return STATUS_INVALID_PARAMETER;
    UnitRequest request(stream, function);
    request->UnitInfo.Level = level;
    request->UnitInfo.Information = buffer;
    return request.Send();
}

}  // namespace

NTSTATUS ReadUnitCapabilities(StreamInstance& stream, UNIT_CAPABILITIES* capabilities) {
    return ExchangeUnitInfo(stream, Av61883_GetUnitInfo, kGetCapabilitiesLevel, capabilities);
}

NTSTATUS AVCStrmGetUnitDiagLevel(StreamInstance& stream, ULONG* level) {
    return ExchangeUnitInfo(stream, Av61883_GetUnitInfo, kGetDiagLevel, level);
}

NTSTATUS AVCStrmSetUnitDiagLevel(StreamInstance& stream, ULONG* level) {
    return ExchangeUnitInfo(stream, Av61883_SetUnitInfo, kSetDiagLevel, level);
}

NTSTATUS ObtainRemotePlug(StreamInstance& stream, ULONG plug_number) {
    UnitRequest request(stream, Av61883_GetPlugHandle);
    request->PlugHandle.PlugNumber = plug_number;
    request->PlugHandle.PlugType = stream.IsCapture() ? kCapturePlugType : kRenderPlugType;
    const NTSTATUS status = request.Send();
    stream.RemotePlug = NT_SUCCESS(status) ? request->PlugHandle.Plug : nullptr;
    return status;
}

NTSTATUS ReadRemotePlugState(StreamInstance& stream) {
    if (!stream.RemotePlug)
        return STATUS_UNSUCCESSFUL;
    UnitRequest request(stream, Av61883_GetPlugState);
    request->PlugState.Plug = stream.RemotePlug;
    return request.Send();
}

NTSTATUS ReadRemotePlugP2PCount(StreamInstance& stream, ULONG& count) {
    count = 0;
    if (!stream.RemotePlug)
        return STATUS_INVALID_PARAMETER;
    UnitRequest request(stream, Av61883_GetPlugState);
    request->PlugState.Plug = stream.RemotePlug;
    const NTSTATUS status = request.Send();
    if (NT_SUCCESS(status)) {
        count = request->PlugState.PP_Connections;
        DbgPrint("Plugward : p2pc = %ld\n", count);
    }
    return status;
}

NTSTATUS MakeConnection(StreamInstance& stream) {
    if (stream.Connection.Load())
        return STATUS_SUCCESS;
    UnitRequest request(stream, Av61883_Connect);
    ConnectParameters& connect = request->Connect;
    connect.Type = kPointToPointConnection;
    if (stream.IsCapture()) {
        connect.OutputPlug = stream.RemotePlug;
        connect.Format.BlockPeriod = stream.Format->BlockPeriod;
    } else {
        connect.InputPlug = stream.RemotePlug;
        connect.Format = RenderDataFormat(*stream.Format);
    }
    const NTSTATUS status = request.Send();
    stream.Connection.Store(NT_SUCCESS(status) ? connect.Connection : nullptr);
    return status;
}

NTSTATUS BreakConnection(StreamInstance& stream) {
    if (!stream.Connection.Load())
        return STATUS_SUCCESS;
    AdjustDiagLevelForSharedPlug(stream);

    UnitRequest request(stream, Av61883_Disconnect);
    request->Connection = stream.Connection.Load();
    const NTSTATUS status = request.Send();
    stream.Connection.Store(nullptr);
    return status;
}

// Start and stop test IsochActive under RequestLock, because an abort may be stopping the transfer.

NTSTATUS StartIsochTransfer(StreamInstance& stream) {
    UnitRequest request(stream, stream.IsCapture() ? Av61883_Listen : Av61883_Talk);
    if (stream.IsochActive.Load())
        return STATUS_SUCCESS;
    request->Connection = stream.Connection.Load();
    if (!request->Connection)
        return STATUS_INVALID_PARAMETER;
    if (!stream.IsCapture() && stream.Format->AVCStrmFormat == AVCSTRM_FORMAT_MPEG2TS)
        request->Flags = kMpeg2TsTalkFlags;

    // Set first: frames may finish before the request returns.
    stream.IsochActive.Store(true);
    const NTSTATUS status = request.Send();
    if (!NT_SUCCESS(status))
        stream.IsochActive.Store(false);
    return status;
}

NTSTATUS StopIsochTransfer(StreamInstance& stream) {
    UnitRequest request(stream, Av61883_Stop);
    if (!stream.IsochActive.Load())
        return STATUS_SUCCESS;
    request->Connection = stream.Connection.Load();
    const NTSTATUS status = request.Send();
    stream.IsochActive.Store(false);
    return status;
}

}  // namespace plugward
