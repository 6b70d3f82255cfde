#pragma once

// The rig above Plugward: the Plug and Play manager and the streaming client. Each routine returns the
// request's final status unless it says otherwise.

#include "driver/AvcStreamInterface.h"
#include "tests/driver/wine/RigCommands.h"

namespace vantrel::rig {

/// Finds the loaded Plugward and has it attach to the device. The routines below send to its device.
NTSTATUS AddDevice(DEVICE_OBJECT* physical_device);
NTSTATUS SendPnp(UCHAR minor_function);
NTSTATUS SetDevicePower(DEVICE_POWER_STATE state);

NTSTATUS OpenStream();
NTSTATUS CallStream(plugward::AVCSTRM_FUNCTION function, ULONG state = 0);

/// Returns what the dispatch routine does. To be followed by AwaitRead.
NTSTATUS BeginRead(ULONG buffer);
NTSTATUS AwaitRead(ULONG buffer, CapturedFrame& frame);

}  // namespace vantrel::rig
