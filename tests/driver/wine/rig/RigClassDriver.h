#pragma once

// The rig below Plugward: the subunit's physical device.

#include "driver/Iec61883Interface.h"
#include "tests/driver/wine/RigCommands.h"

namespace vantrel::rig {

/// Answers IEC 61883 requests later, from a work item, and all others at once.
NTSTATUS ClassDriverDispatch(DEVICE_OBJECT* device, IRP* irp);

/// Fills the oldest frame. Returns what its notify routine says, or STATUS_NOT_FOUND without one.
NTSTATUS FinishFrame(const uint8_t* data, ULONG cycle_time);

Log TakeLog();

}  // namespace vantrel::rig
