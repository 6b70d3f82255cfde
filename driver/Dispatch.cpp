#include "driver/Dispatch.h"

#include "driver/AvcStreamInterface.h"
#include "driver/Irps.h"

namespace plugward {

namespace {

bool IsGone(const UpperExtension& extension) {
    const DeviceState state = extension.PnpPowerState.Load();
    return state == DevVanished || state == DevDetached;
}

NTSTATUS Route(UpperExtension& extension, IRP* irp) {
    const IO_STACK_LOCATION& location = *IoGetCurrentIrpStackLocation(irp);
    switch (location.MajorFunction) {
    case IRP_MJ_PNP:
        return UpperDispatchPnp(extension, irp);
    case IRP_MJ_INTERNAL_DEVICE_CONTROL:
        // Served in every state: the client still has to stop and close its streams when the deck is gone.
        if (location.Parameters.DeviceIoControl.IoControlCode == IOCTL_AVCSTRM_CLASS)
            return StreamRequestDispatch(extension.OwnDevice, irp);
        break;
    case IRP_MJ_CLOSE:
        break;
    case IRP_MJ_POWER:
        if (!IsGone(extension))
            return UpperDispatchPower(extension, irp);
        PoStartNextPowerIrp(irp);
        return CompleteRequest(irp, STATUS_DELETE_PENDING);
    default:
        if (IsGone(extension))
            return CompleteRequest(irp, STATUS_DELETE_PENDING);
    }
    return PassDown(extension.LowerDevice, irp);
}

}  // namespace

NTSTATUS NTAPI UpperDispatch(DEVICE_OBJECT* device, IRP* irp) {
    UpperExtension& extension = ExtensionOf(device);
    const IO_STACK_LOCATION& location = *IoGetCurrentIrpStackLocation(irp);
    // The remove waits for everything that is counted, and then deletes the extension.
    if (location.MajorFunction == IRP_MJ_PNP && location.MinorFunction == IRP_MN_REMOVE_DEVICE)
        return UpperDispatchPnp(extension, irp);

    ActiveIoIncrement(extension);
    const NTSTATUS status = Route(extension, irp);
    ActiveIoDecrement(extension);
    return status;
}

}  // namespace plugward
