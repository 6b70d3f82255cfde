#pragma once

#include "driver/StreamInstance.h"

namespace plugward {

/// DISPATCH_LEVEL or below. Has a work item stop the transfer and cancel every attached frame, and does not
/// wait for it. The run state stays.
NTSTATUS BeginStreamAbort(StreamInstance& stream);

/// PASSIVE_LEVEL. Returns once the aborts of all the device's streams have ended.
void WaitStreamAborts(UpperExtension& extension);

}  // namespace plugward
