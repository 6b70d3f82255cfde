#pragma once

// How the simulated class driver names and logs the requests it receives.

#include <string>
#include <string_view>

#include "driver/Iec61883Interface.h"

namespace vantrel::sim {

/// Null unless this is an IEC 61883 request.
plugward::AV_61883_REQUEST* ClassRequestOf(IRP* irp);

/// The handle of a unit's plug, which the log shows as "out0" or "in1".
HANDLE PlugHandle(ULONG type, ULONG number);

/// Such as "Listen", "GetDiagLevel", "StartDevice" or "Power".
std::string_view RequestName(IRP* irp);

/// The name, followed by everything the request passes in.
std::string RequestText(IRP* irp);

}  // namespace vantrel::sim
