#pragma once

// Frames on their way to the class driver: attaching and cancelling.

#include "driver/StreamInstance.h"

namespace plugward {

// PASSIVE_LEVEL, StreamLock held. After STATUS_PENDING the request is marked pending and belongs to a slot,
// also when the class driver refuses the frame. After any other status the caller completes it.
NTSTATUS SubmitCaptureFrame(IRP* client, StreamInstance& stream, const AVCSTRM_BUFFER_STRUCT& buffer);
NTSTATUS SubmitRenderFrame(IRP* client, StreamInstance& stream, const AVCSTRM_BUFFER_STRUCT& buffer);

/// PASSIVE_LEVEL. Stops the transfer and sends a cancel request for every attached frame, without waiting
/// for the answers. Returns the status of the last request sent.
NTSTATUS CancelAllAttachedFrames(StreamInstance& stream);

}  // namespace plugward
