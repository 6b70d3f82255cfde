/*
 * Sends requests to the filter device from above and waits for their results. AddDevice has to
 * come first, as it finds the driver by name and stores the device that the other routines send
 * to. OpenStream stores the context that later stream requests carry. A Request allocates an IRP,
 * sends it and waits on an event for its completion. Reads split this in two, so that several can
 * be pending: BeginRead sends, and AwaitRead waits and copies the result.
 */
#include "tests/driver/wine/rig/RigClient.h"

// The kernel exports these, and the toolchain does not declare them.
extern "C" {
NTKERNELAPI extern POBJECT_TYPE IoDriverObjectType;
NTKERNELAPI NTSTATUS NTAPI ObReferenceObjectByName(UNICODE_STRING* name, ULONG attributes, void* access_state,
                                                   ACCESS_MASK access, POBJECT_TYPE type,
                                                   KPROCESSOR_MODE mode, void* parse_context, void** object);
}

namespace vantrel::rig {

using namespace plugward;

namespace {

DEVICE_OBJECT* filter;
void* stream_context;

/// One IRP to Plugward's device.
class Request {
public:
    /// The caller fills in the parameters.
    IO_STACK_LOCATION& Prepare(UCHAR major_function, UCHAR minor_function = 0) {
        irp_ = IoAllocateIrp(filter->StackSize, FALSE);
        // A Plug and Play or power request starts with this status, so that it remains if no
        // driver handles the request.
        irp_->IoStatus.Status = STATUS_NOT_SUPPORTED;
        KeInitializeEvent(&completed_, NotificationEvent, FALSE);
        // The IRP now points to this object's event, so the object must stay where it is until
        // Finish returns.
        IoSetCompletionRoutine(irp_, Completion, &completed_, TRUE, TRUE, TRUE);
        IO_STACK_LOCATION& location = *IoGetNextIrpStackLocation(irp_);
        location.MajorFunction = major_function;
        location.MinorFunction = minor_function;
        return location;
    }

    void Prepare(AVCSTRM_FUNCTION function, AVC_STREAM_REQUEST_BLOCK& block) {
        block.Function = function;
        // An open request has no context yet; the driver returns one in the same block.
        block.AVCStreamContext = function == AVCSTRM_OPEN ? nullptr : stream_context;
        IO_STACK_LOCATION& location = Prepare(IRP_MJ_INTERNAL_DEVICE_CONTROL);
        location.Parameters.DeviceIoControl.IoControlCode = IOCTL_AVCSTRM_CLASS;
        location.Parameters.Others.Argument1 = &block;
    }

    // The result is the dispatch routine's and may be STATUS_PENDING. The final status comes from
    // Finish.
    NTSTATUS Send() { return IoCallDriver(filter, irp_); }

    // Frees the IRP, so each Prepare needs exactly one Finish. The status is read out before that.
    NTSTATUS Finish() {
        WaitFor(&completed_);
        const NTSTATUS status = irp_->IoStatus.Status;
        IoFreeIrp(irp_);
        return status;
    }

    NTSTATUS SendAndFinish() {
        Send();
        return Finish();
    }

private:
    static NTSTATUS NTAPI Completion(DEVICE_OBJECT*, IRP*, void* completed) {
        KeSetEvent(static_cast<KEVENT*>(completed), IO_NO_INCREMENT, FALSE);
        // Ends completion processing here, which leaves the IRP to Finish. Otherwise the I/O
        // manager would go on to handle an IRP that Finish reads and frees.
        return STATUS_MORE_PROCESSING_REQUIRED;
    }

    IRP* irp_;
    KEVENT completed_;
};

// A read outlives the call that starts it, so its IRP, block, header and data stay at fixed
// addresses here, one set per buffer.
struct Read {
    Request request;
    AVC_STREAM_REQUEST_BLOCK block;
    KSSTREAM_HEADER header;
    uint8_t data[kFrameBytes];
} reads[kBuffers];

}  // namespace

NTSTATUS AddDevice(DEVICE_OBJECT* physical_device) {
    UNICODE_STRING name;
    RtlInitUnicodeString(&name, L"\\Driver\\Plugward");
    void* object = nullptr;
    NTSTATUS status = ObReferenceObjectByName(&name, OBJ_CASE_INSENSITIVE, nullptr, 0, IoDriverObjectType,
                                              KernelMode, nullptr, &object);
    if (!NT_SUCCESS(status))
        return status;
    auto* driver = static_cast<DRIVER_OBJECT*>(object);
    status = driver->DriverExtension->AddDevice(driver, physical_device);
    // Drops the reference that the lookup by name took.
    ObDereferenceObject(driver);
    // The device attached directly on top of the physical one, or null if there is none.
    filter = physical_device->AttachedDevice;
    return status;
}

NTSTATUS SendPnp(UCHAR minor_function) {
    Request request;
    request.Prepare(IRP_MJ_PNP, minor_function);
    return request.SendAndFinish();
}

NTSTATUS SetDevicePower(DEVICE_POWER_STATE state) {
    Request request;
    auto& power = request.Prepare(IRP_MJ_POWER, IRP_MN_SET_POWER).Parameters.Power;
    power.Type = DevicePowerState;
    power.State.DeviceState = state;
    return request.SendAndFinish();
}

NTSTATUS OpenStream() {
    AVCSTRM_FORMAT_INFO format{};
    format.SizeOfThisBlock = sizeof(format);
    format.AVCStrmFormat = AVCSTRM_FORMAT_MPEG2TS;
    format.cipHdr1 = 0x0006C400;  // DBS 6, FN 3, SPH
    format.SrcPacketsPerFrame = kPacketsPerFrame;
    format.NumOfRcvBuffers = kBuffers;
    format.AvgTimePerFrame = kFrameTime;
    // A data block of 6 quadlets has 24 bytes, and 2^3 = 8 blocks make one source packet of 24 * 8
    // = 192 bytes.
    format.BlockPeriod = 192;

    AVC_STREAM_REQUEST_BLOCK block{};
    block.CommandData.OpenStruct = {KSPIN_DATAFLOW_OUT, &format, nullptr, nullptr};
    Request request;
    request.Prepare(AVCSTRM_OPEN, block);
    const NTSTATUS status = request.SendAndFinish();
    // The block was zeroed, so the context is null unless the driver filled it in.
    stream_context = block.CommandData.OpenStruct.AVCStreamContext;
    return status;
}

NTSTATUS CallStream(AVCSTRM_FUNCTION function, ULONG state) {
    AVC_STREAM_REQUEST_BLOCK block{};
    block.CommandData.StreamState = state;
    Request request;
    request.Prepare(function, block);
    return request.SendAndFinish();
}

NTSTATUS BeginRead(ULONG buffer) {
    Read& read = reads[buffer];
    // Wipes the previous read's IRP pointer and event along with its data. That read must have
    // been awaited before, and the buffer number must be below kBuffers.
    RtlZeroMemory(&read, sizeof(read));
    read.header.FrameExtent = sizeof(read.data);
    read.block.CommandData.BufferStruct = {TRUE, nullptr, &read.header, read.data, nullptr};
    read.request.Prepare(AVCSTRM_READ, read.block);
    return read.request.Send();
}

NTSTATUS AwaitRead(ULONG buffer, CapturedFrame& frame) {
    Read& read = reads[buffer];
    // The header and data are the driver's until the read completes, so they are copied only after
    // this wait.
    const NTSTATUS status = read.request.Finish();
    frame.time = read.header.PresentationTime.Time;
    frame.flags = read.header.OptionsFlags;
    frame.data_used = read.header.DataUsed;
    RtlCopyMemory(frame.data, read.data, sizeof(frame.data));
    return status;
}

}  // namespace vantrel::rig
