#pragma once

// A stream's requests to the IEC 61883 class driver, other than those for frames. Each runs at
// PASSIVE_LEVEL without StreamLock, takes RequestLock, waits for the answer and returns its status.

#include "driver/StreamInstance.h"

namespace plugward {

// A null buffer gives STATUS_INVALID_PARAMETER.
NTSTATUS ReadUnitCapabilities(StreamInstance& stream, UNIT_CAPABILITIES* capabilities);
NTSTATUS AVCStrmGetUnitDiagLevel(StreamInstance& stream, ULONG* level);
NTSTATUS AVCStrmSetUnitDiagLevel(StreamInstance& stream, ULONG* level);

NTSTATUS ObtainRemotePlug(StreamInstance& stream, ULONG plug_number);
NTSTATUS ReadRemotePlugState(StreamInstance& stream);
/// The count is 0 after a failure.
NTSTATUS ReadRemotePlugP2PCount(StreamInstance& stream, ULONG& count);

// These four succeed without a request when there is nothing to do. After a failed disconnect or stop the
// stream counts as disconnected or stopped all the same. The first three expect StateLock held.
NTSTATUS MakeConnection(StreamInstance& stream);
NTSTATUS BreakConnection(StreamInstance& stream);
NTSTATUS StartIsochTransfer(StreamInstance& stream);
NTSTATUS StopIsochTransfer(StreamInstance& stream);

}  // namespace plugward
