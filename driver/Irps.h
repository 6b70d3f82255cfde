#pragma once

#include "driver/Iec61883Interface.h"

namespace plugward {

/// DISPATCH_LEVEL or below, no spin lock held. Returns `status`; the IRP may be gone by then.
NTSTATUS CompleteRequest(IRP* irp, NTSTATUS status);

NTSTATUS PassDown(DEVICE_OBJECT* target, IRP* irp);

/// PASSIVE_LEVEL. Sends an IRP whose next stack location is filled, and returns its final status.
/// The IRP stays with the caller.
NTSTATUS ForwardAndWait(DEVICE_OBJECT* target, IRP* irp);

/// Clears the block and fills its header.
void Begin61883Request(AV_61883_REQUEST& request, AV_61883_FUNCTION function);

/// Readies one of our own IRPs, which must not be below, to carry `request` to the class driver.
void Prepare61883Irp(IRP* irp, AV_61883_REQUEST& request);

/// PASSIVE_LEVEL. Sends one request to the class driver and waits for it.
NTSTATUS Call61883Sync(DEVICE_OBJECT* target, IRP* irp, AV_61883_REQUEST& request);

}  // namespace plugward
