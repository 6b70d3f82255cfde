/*
 * Plays the part of a client that opens a stream and sends it requests. A Request sends its IRP on
 * construction, and Completion stores the final status and wakes Wait. The control calls of Stream
 * build a block on the stack and wait before it goes out of scope. Submit instead leaves the
 * Request in the Frame, so reads and writes can be outstanding together.
 */
#include "sim/kernel/Client.h"

#include "sim/kernel/Irps.h"

namespace vantrel::sim {

using namespace plugward;

namespace {

// The Request is built directly in the caller's storage, which matters because its address is
// already the completion context. The block must outlive it.
Request Send(const Stream& stream, AVCSTRM_FUNCTION function, AVC_STREAM_REQUEST_BLOCK& block) {
    block.Function = function;
    block.AVCStreamContext = stream.context;
    return {stream.device, StreamLocation(&block)};
}

AVCSTRM_FORMAT_INFO CommonFormat() {
    AVCSTRM_FORMAT_INFO format{};
    format.SizeOfThisBlock = sizeof(format);
    format.NumOfRcvBuffers = 4;
    format.NumOfXmtBuffers = 4;
    format.AvgTimePerFrame = 333667;
    return format;
}

}  // namespace

Request::Request(DEVICE_OBJECT* device, const IO_STACK_LOCATION& location) : irp_(NewIrp(device->StackSize)) {
    // This status remains if no driver sets another.
    irp_->IoStatus.Status = STATUS_NOT_SUPPORTED;
    *IoGetNextIrpStackLocation(irp_) = location;
    // The three flags ask for the routine on success, error and cancellation alike, since Wait
    // depends on it.
    IoSetCompletionRoutine(irp_, Completion, this, TRUE, TRUE, TRUE);
    const NTSTATUS returned = IoCallDriver(device, irp_);
    // A pending IRP is left to complete later. Any other return value must equal the status the
    // IRP was completed with.
    if (returned != STATUS_PENDING && returned != Wait())
        Kernel::Current().Fault("IRP completed with another status than was returned");
}

Request::~Request() {
    // The IRP and this object must stay until Completion has run, so destruction can block.
    Wait();
    IoFreeIrp(irp_);
}

bool Request::IsComplete() {
    const std::lock_guard lock(mutex_);
    return status_.has_value();
}

NTSTATUS Request::Wait() {
    std::unique_lock lock(mutex_);
    if (!completed_.wait_for(lock, kPatience, [this] { return status_.has_value(); }))
        Kernel::Current().Panic("IRP never completed");
    return *status_;
}

NTSTATUS Request::Completion(DEVICE_OBJECT* /*device*/, IRP* irp, void* context) {
    auto& self = *static_cast<Request*>(context);
    const std::lock_guard lock(self.mutex_);
    self.status_ = irp->IoStatus.Status;
    // Notifying under the lock keeps a waiter from returning, and perhaps destroying this object,
    // while `completed_` is still in use.
    self.completed_.notify_all();
    // Stops further completion processing, so the IRP stays ours until the destructor frees it.
    return STATUS_MORE_PROCESSING_REQUIRED;
}

IO_STACK_LOCATION Location(UCHAR major_function, UCHAR minor_function) {
    return {major_function, minor_function, {}};
}

IO_STACK_LOCATION StreamLocation(AVC_STREAM_REQUEST_BLOCK* block) {
    IO_STACK_LOCATION location = Location(IRP_MJ_INTERNAL_DEVICE_CONTROL);
    location.Parameters.DeviceIoControl.IoControlCode = 0x22024D;
    location.Parameters.Others.Argument1 = block;
    return location;
}

AVCSTRM_FORMAT_INFO DvNtscFormat() {
    AVCSTRM_FORMAT_INFO format = CommonFormat();
    format.AVCStrmFormat = AVCSTRM_FORMAT_SDDV_NTSC;
    format.cipHdr1 = 0x00780000;  // DBS 120
    format.cipHdr2 = 0x8000FFFF;
    // A data block of 120 quadlets is 480 bytes, so 250 packets make a frame of 120,000 bytes.
    format.SrcPacketsPerFrame = 250;
    format.BlockPeriod = 3280;
    return format;
}

AVCSTRM_FORMAT_INFO Mpeg2TsFormat() {
    AVCSTRM_FORMAT_INFO format = CommonFormat();
    format.AVCStrmFormat = AVCSTRM_FORMAT_MPEG2TS;
    // FN 3 splits a source packet into eight blocks of 6 quadlets: 8 * 24 = 192 bytes, with the
    // 4-byte header included.
    format.cipHdr1 = 0x0006C400;  // DBS 6, FN 3, SPH
    format.cipHdr2 = 0xA0000000;  // FMT 0x20
    format.SrcPacketsPerFrame = 16;
    format.BlockPeriod = 192;
    return format;
}

Frame::Frame(Bytes content) : bytes(std::move(content)) {
    header.FrameExtent = bytes.size();
    block.CommandData.BufferStruct = {.ClockProvider = TRUE,
                                      .ClockHandle = nullptr,
                                      .StreamHeader = &header,
                                      .FrameBuffer = bytes.data(),
                                      .ClientContext = nullptr};
}

NTSTATUS Stream::Open(ULONG data_flow, AVCSTRM_FORMAT_INFO format) {
    AVC_STREAM_REQUEST_BLOCK block{};
    block.CommandData.OpenStruct = {data_flow, &format, nullptr, nullptr};
    context = nullptr;
    const NTSTATUS status = Send(*this, AVCSTRM_OPEN, block).Wait();
    // Taken over even when the open fails; it is then null unless the driver wrote something
    // there.
    context = block.CommandData.OpenStruct.AVCStreamContext;
    return status;
}

NTSTATUS Stream::Call(AVCSTRM_FUNCTION function) const {
    AVC_STREAM_REQUEST_BLOCK block{};
    return Send(*this, function, block).Wait();
}

NTSTATUS Stream::SetState(ULONG state) const {
    AVC_STREAM_REQUEST_BLOCK block{};
    block.CommandData.StreamState = state;
    return Send(*this, AVCSTRM_SET_STATE, block).Wait();
}

std::optional<ULONG> Stream::State() const {
    AVC_STREAM_REQUEST_BLOCK block{};
    if (Send(*this, AVCSTRM_GET_STATE, block).Wait() != STATUS_SUCCESS)
        return std::nullopt;
    return block.CommandData.StreamState;
}

Frame& Stream::Submit(AVCSTRM_FUNCTION function, Frame& frame) const {
    // Waits for the previous request, which still uses the block, before the block is changed.
    frame.request.reset();
    frame.block.Function = function;
    frame.block.AVCStreamContext = context;
    const NoAllocationScope no_allocation;
    frame.request.emplace(device, StreamLocation(&frame.block));
    return frame;
}

}  // namespace vantrel::sim
