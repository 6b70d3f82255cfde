#pragma once

#include "driver/StreamInstance.h"

namespace plugward {

/// DISPATCH_LEVEL, ListLock held. For a good frame that FramesDone already counts: advances the stream's
/// clock and frame number, and writes the times and their flags into the client's header.
void StampCapturedFrame(const FrameSlot& slot);

}  // namespace plugward
