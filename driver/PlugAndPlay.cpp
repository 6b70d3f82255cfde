// Everything here runs at PASSIVE_LEVEL.

#include "driver/Dispatch.h"
#include "driver/Irps.h"
#include "driver/StreamAbort.h"

namespace plugward {

namespace {

NTSTATUS ForwardCountedAndWait(UpperExtension& extension, IRP* irp) {
    ActiveIoIncrement(extension);
    const NTSTATUS status = ForwardAndWait(extension.LowerDevice, irp);
    ActiveIoDecrement(extension);
    return status;
}

NTSTATUS QueryLowerCapabilities(UpperExtension& extension) {
    IRP* irp = IoAllocateIrp(extension.LowerDevice->StackSize, FALSE);
    if (!irp)
        return STATUS_INSUFFICIENT_RESOURCES;

    RtlZeroMemory(&extension.Caps, sizeof(extension.Caps));
    extension.Caps.Size = sizeof(extension.Caps);
    extension.Caps.Version = 1;
    // "Unknown", which the sender has to fill in.
    extension.Caps.Address = MAXULONG;
    extension.Caps.UINumber = MAXULONG;

    IO_STACK_LOCATION* next = IoGetNextIrpStackLocation(irp);
    next->MajorFunction = IRP_MJ_PNP;
    next->MinorFunction = IRP_MN_QUERY_CAPABILITIES;
    next->Parameters.DeviceCapabilities.Capabilities = &extension.Caps;
    irp->IoStatus.Status = STATUS_NOT_SUPPORTED;

    const NTSTATUS status = ForwardCountedAndWait(extension, irp);
    IoFreeIrp(irp);
    return status;
}

NTSTATUS StartDevice(UpperExtension& extension, IRP* irp) {
    extension.PnpPowerState.Store(DevStarting);
    IoCopyCurrentIrpStackLocationToNext(irp);
    NTSTATUS status = ForwardCountedAndWait(extension, irp);
    if (NT_SUCCESS(status))
        status = QueryLowerCapabilities(extension);
    extension.PnpPowerState.Store(NT_SUCCESS(status) ? DevActive : DevStartError);
    return CompleteRequest(irp, status);
}

NTSTATUS RemoveDevice(UpperExtension& extension, IRP* irp) {
    extension.PnpPowerState.Store(DevDetached);
    WaitStreamAborts(extension);
    const NTSTATUS status = PassDown(extension.LowerDevice, irp);

    ActiveIoDecrement(extension);  // the device's own reference
    WaitFor(&extension.DrainEvent);
    IoDetachDevice(extension.LowerDevice);
    IoDeleteDevice(extension.OwnDevice);
    return status;
}

}  // namespace

NTSTATUS UpperDispatchPnp(UpperExtension& extension, IRP* irp) {
    switch (IoGetCurrentIrpStackLocation(irp)->MinorFunction) {
    case IRP_MN_START_DEVICE:
        return StartDevice(extension, irp);
    case IRP_MN_QUERY_REMOVE_DEVICE:
    case IRP_MN_QUERY_STOP_DEVICE:
        irp->IoStatus.Status = STATUS_SUCCESS;
        break;
    case IRP_MN_REMOVE_DEVICE:
        if (extension.PnpPowerState.Load() != DevDetached)
            return RemoveDevice(extension, irp);
        break;
    case IRP_MN_STOP_DEVICE:
        if (extension.PnpPowerState.Load() == DevSleeping)
            return CompleteRequest(irp, STATUS_DEVICE_POWER_FAILURE);
        extension.PnpPowerState.Replace(DevActive, DevHalted);
        break;
    case IRP_MN_SURPRISE_REMOVAL:
        irp->IoStatus.Status = STATUS_SUCCESS;
        extension.PnpPowerState.Store(DevVanished);
        WaitStreamAborts(extension);
        break;
    default:
        break;
    }
    return PassDown(extension.LowerDevice, irp);
}

}  // namespace plugward
