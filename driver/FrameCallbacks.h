#pragma once

// What the class driver calls for an attached frame, at DISPATCH_LEVEL or below.

#include "driver/Iec61883Interface.h"

namespace plugward {

/// Accepts only the packet with which a DV frame begins.
ULONG NTAPI ValidateDvFrameStart(CIP_VALIDATE_INFO* info);

// These complete the client's request, also after a pause: a frame is notified only once. They refuse only
// a frame that is left to its cancellation.
ULONG NTAPI CaptureFrameNotify(CIP_NOTIFY_INFO* info);
ULONG NTAPI RenderFrameNotify(CIP_NOTIFY_INFO* info);

}  // namespace plugward
