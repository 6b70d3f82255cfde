#pragma once

#include "driver/StreamInstance.h"

namespace plugward {

/// PASSIVE_LEVEL, before each disconnect. Rewrites the unit's diagnostic level according to whether the
/// remote plug has other point-to-point connections. Returns the status of the write.
NTSTATUS AdjustDiagLevelForSharedPlug(StreamInstance& stream);

}  // namespace plugward
