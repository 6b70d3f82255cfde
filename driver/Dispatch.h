#pragma once

#include "driver/UpperExtension.h"

namespace plugward {

/// The one dispatch routine, for every major function.
NTSTATUS NTAPI UpperDispatch(DEVICE_OBJECT* device, IRP* irp);

// Its three branches.

/// PASSIVE_LEVEL.
NTSTATUS UpperDispatchPnp(UpperExtension& extension, IRP* irp);

NTSTATUS UpperDispatchPower(UpperExtension& extension, IRP* irp);

/// PASSIVE_LEVEL. Completes an IOCTL_AVCSTRM_CLASS request, or leaves it pending with a frame slot.
NTSTATUS StreamRequestDispatch(DEVICE_OBJECT* device, IRP* irp);

}  // namespace plugward
