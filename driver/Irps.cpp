#include "driver/Irps.h"

namespace plugward {

namespace {

// DISPATCH_LEVEL or below.
NTSTATUS NTAPI SignalEventCompletion(DEVICE_OBJECT*, IRP*, void* event) {
    KeSetEvent(static_cast<KEVENT*>(event), IO_NO_INCREMENT, FALSE);
    return STATUS_MORE_PROCESSING_REQUIRED;
}

}  // namespace

NTSTATUS CompleteRequest(IRP* irp, NTSTATUS status) {
    irp->IoStatus.Status = status;
    IoCompleteRequest(irp, IO_NO_INCREMENT);
    return status;
}

NTSTATUS PassDown(DEVICE_OBJECT* target, IRP* irp) {
    IoCopyCurrentIrpStackLocationToNext(irp);
    return IoCallDriver(target, irp);
}

NTSTATUS ForwardAndWait(DEVICE_OBJECT* target, IRP* irp) {
    KEVENT completed;
    KeInitializeEvent(&completed, NotificationEvent, FALSE);
    IoSetCompletionRoutine(irp, SignalEventCompletion, &completed, TRUE, TRUE, TRUE);
    IoCallDriver(target, irp);
    WaitFor(&completed);
    return irp->IoStatus.Status;
}

void Begin61883Request(AV_61883_REQUEST& request, AV_61883_FUNCTION function) {
    RtlZeroMemory(&request, sizeof(request));
    request.Function = function;
    request.Version = kRequestVersion;
}

void Prepare61883Irp(IRP* irp, AV_61883_REQUEST& request) {
    IoReuseIrp(irp, STATUS_SUCCESS);
    IO_STACK_LOCATION* next = IoGetNextIrpStackLocation(irp);
    next->MajorFunction = IRP_MJ_INTERNAL_DEVICE_CONTROL;
    next->Parameters.DeviceIoControl.IoControlCode = IOCTL_61883_CLASS;
    next->Parameters.Others.Argument1 = &request;
}

NTSTATUS Call61883Sync(DEVICE_OBJECT* target, IRP* irp, AV_61883_REQUEST& request) {
    Prepare61883Irp(irp, request);
    return ForwardAndWait(target, irp);
}

}  // namespace plugward
