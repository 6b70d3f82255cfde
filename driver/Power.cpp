#include "driver/Dispatch.h"

namespace plugward {

namespace {

/// PowerDeviceUnspecified for every request but the setting of a device power state.
DEVICE_POWER_STATE RequestedDevicePower(IRP* irp) {
    const IO_STACK_LOCATION& location = *IoGetCurrentIrpStackLocation(irp);
    if (location.MinorFunction != IRP_MN_SET_POWER || location.Parameters.Power.Type != DevicePowerState)
        return PowerDeviceUnspecified;
    return location.Parameters.Power.State.DeviceState;
}

// DISPATCH_LEVEL or below.
NTSTATUS NTAPI UpperPowerCompletion(DEVICE_OBJECT*, IRP* irp, void* context) {
    auto& extension = *static_cast<UpperExtension*>(context);
    if (irp->PendingReturned)
        IoMarkIrpPending(irp);
    if (NT_SUCCESS(irp->IoStatus.Status) && RequestedDevicePower(irp) == PowerDeviceD0)
        extension.PnpPowerState.Replace(DevSleeping, DevActive);
    PoStartNextPowerIrp(irp);
    ActiveIoDecrement(extension);
    return STATUS_SUCCESS;
}

}  // namespace

NTSTATUS UpperDispatchPower(UpperExtension& extension, IRP* irp) {
    const DEVICE_POWER_STATE power = RequestedDevicePower(irp);
    if (power >= PowerDeviceD1 && power <= PowerDeviceD3)
        extension.PnpPowerState.Replace(DevActive, DevSleeping);

    ActiveIoIncrement(extension);  // held until the completion routine
    IoCopyCurrentIrpStackLocationToNext(irp);
    IoSetCompletionRoutine(irp, UpperPowerCompletion, &extension, TRUE, TRUE, TRUE);
    return PoCallDriver(extension.LowerDevice, irp);
}

}  // namespace plugward
