#pragma once

// The driver above Plugward.

#include <optional>

#include "driver/AvcStreamInterface.h"
#include "sim/kernel/Kernel.h"

namespace vantrel::sim {

/// One IRP, sent by the constructor and kept until it is completed.
class Request {
public:
    Request(DEVICE_OBJECT* device, const IO_STACK_LOCATION& location);
    Request(const Request&) = delete;
    ~Request();

    bool IsComplete();
    /// The final status.
    NTSTATUS Wait();

private:
    static NTSTATUS Completion(DEVICE_OBJECT* device, IRP* irp, void* context);

    IRP* irp_;
    std::mutex mutex_;
    std::condition_variable completed_;
    std::optional<NTSTATUS> status_;
};

IO_STACK_LOCATION Location(UCHAR major_function, UCHAR minor_function = 0);
IO_STACK_LOCATION StreamLocation(plugward::AVC_STREAM_REQUEST_BLOCK* block);

/// The formats that a client of a DV camcorder and of a D-VHS deck would open, with four buffers each way.
plugward::AVCSTRM_FORMAT_INFO DvNtscFormat();
plugward::AVCSTRM_FORMAT_INFO Mpeg2TsFormat();

/// The buffer of one read or write. Not to be moved while its request is out.
struct Frame {
    explicit Frame(Bytes content);
    explicit Frame(size_t size) : Frame(Bytes(size)) {}

    bool IsComplete() { return request->IsComplete(); }
    NTSTATUS Wait() { return request->Wait(); }

    Bytes bytes;
    KSSTREAM_HEADER header{};
    plugward::AVC_STREAM_REQUEST_BLOCK block{};
    std::optional<Request> request;  ///< Last, so that the rest outlives it.
};

/// The client's handle to a stream. All requests but Submit return the final status.
struct Stream {
    NTSTATUS Open(ULONG data_flow, plugward::AVCSTRM_FORMAT_INFO format);
    NTSTATUS Call(plugward::AVCSTRM_FUNCTION function) const;
    NTSTATUS Abort() const { return Call(plugward::AVCSTRM_ABORT_STREAMING); }
    NTSTATUS Close() const { return Call(plugward::AVCSTRM_CLOSE); }
    NTSTATUS SetState(ULONG state) const;
    /// Nothing when the request fails.
    std::optional<ULONG> State() const;
    /// Sends the frame once its previous request is complete. The driver must allocate nothing for it.
    Frame& Submit(plugward::AVCSTRM_FUNCTION function, Frame& frame) const;
    Frame& Read(Frame& frame) const { return Submit(plugward::AVCSTRM_READ, frame); }
    Frame& Write(Frame& frame) const { return Submit(plugward::AVCSTRM_WRITE, frame); }

    DEVICE_OBJECT* device = nullptr;
    void* context = nullptr;
};

}  // namespace vantrel::sim
