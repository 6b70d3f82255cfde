// The rig's two devices, and the commands of the test program.

#include "driver/DriverEntry.h"
#include "tests/driver/wine/rig/RigClassDriver.h"
#include "tests/driver/wine/rig/RigClient.h"

namespace vantrel::rig {

using namespace plugward;

namespace {

// The control device has a name and takes the test program's commands. The physical one is unnamed
// and stands for the hardware; Dispatch tells them apart by pointer.
DEVICE_OBJECT* control_device;
DEVICE_OBJECT* physical_device;

// Runs one step and returns its result for the reply. Only kAwaitRead writes to the frame.
NTSTATUS Execute(const Command& command, CapturedFrame& frame) {
    switch (command.step) {
    case Step::kAddDevice:
        return AddDevice(physical_device);
    case Step::kPnp:
        return SendPnp(command.argument);
    case Step::kSetPower:
        return SetDevicePower(static_cast<DEVICE_POWER_STATE>(command.argument));
    case Step::kOpen:
        return OpenStream();
    case Step::kSetState:
        return CallStream(AVCSTRM_SET_STATE, command.argument);
    case Step::kAbort:
        return CallStream(AVCSTRM_ABORT_STREAMING);
    case Step::kClose:
        return CallStream(AVCSTRM_CLOSE);
    case Step::kRead:
        return BeginRead(command.argument);
    case Step::kAwaitRead:
        return AwaitRead(command.argument, frame);
    case Step::kFinishFrame:
        return FinishFrame(command.data, command.argument);
    case Step::kIsAttached:
        // The answer travels as the status, so the test expects a status of 1 or 0 here.
        return physical_device->AttachedDevice != nullptr;
    }
    return STATUS_NOT_SUPPORTED;
}

NTSTATUS NTAPI Dispatch(DEVICE_OBJECT* device, IRP* irp) {
    if (device == physical_device)
        return ClassDriverDispatch(device, irp);

    if (IoGetCurrentIrpStackLocation(irp)->MajorFunction == IRP_MJ_DEVICE_CONTROL) {
        // The reply takes the command's place in the buffer.
        const Command command = *static_cast<Command*>(irp->AssociatedIrp.SystemBuffer);
        auto& reply = *static_cast<Reply*>(irp->AssociatedIrp.SystemBuffer);
        // The step's result goes into the reply, while the IRP itself succeeds. A step that fails
        // as expected thus still gets its reply back to the program.
        reply.status = Execute(command, reply.frame);
        // Taken after the step, so that it includes the requests the step caused below.
        reply.log = TakeLog();
        // Tells the I/O manager how many bytes of the system buffer to copy back to the caller.
        irp->IoStatus.Information = sizeof(reply);
    }
    // Other requests to the control device, such as opening and closing it, just succeed.
    irp->IoStatus.Status = STATUS_SUCCESS;
    IoCompleteRequest(irp, IO_NO_INCREMENT);
    return STATUS_SUCCESS;
}

void NTAPI Unload(DRIVER_OBJECT*) {
    IoDeleteDevice(physical_device);
    IoDeleteDevice(control_device);
}

NTSTATUS Load(DRIVER_OBJECT* driver) {
    // Every slot is set because the physical device also receives Plug and Play, power and
    // internal control requests.
    for (PDRIVER_DISPATCH& routine : driver->MajorFunction)
        routine = Dispatch;
    driver->DriverUnload = Unload;

    UNICODE_STRING name;
    RtlInitUnicodeString(&name, L"\\Device\\PlugwardRig");
    const NTSTATUS status = IoCreateDevice(driver, 0, &name, FILE_DEVICE_UNKNOWN, 0, FALSE, &control_device);
    if (!NT_SUCCESS(status))
        return status;
    return IoCreateDevice(driver, 0, nullptr, FILE_DEVICE_UNKNOWN, 0, FALSE, &physical_device);
}

}  // namespace

}  // namespace vantrel::rig

// Has C linkage and stands outside the namespace, so that the entry point keeps its plain name.
extern "C" NTSTATUS NTAPI DriverEntry(DRIVER_OBJECT* driver, UNICODE_STRING* /*registry_path*/) {
    return vantrel::rig::Load(driver);
}
