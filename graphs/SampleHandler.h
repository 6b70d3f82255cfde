#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>

#include "graphs/PacketAligner.h"
#include "platform/File.h"

namespace vantrel {

class StreamEngine;

/// Takes a recording's samples on the streaming thread: writes the capture file and feeds the engine.
/// Everything but BufferCB belongs to the main thread; CDSCapture states those contracts.
class TSampleGrabberCB {
public:
    explicit TSampleGrabberCB(StreamEngine& engine) : engine_(engine) {}

    void BeginCapture(File file, bool trim_packet, bool conv_pes);
    bool EndCapture();
    void ResetCarry();
    bool CaptureWriteFailed() const { return write_failed_; }
    uint64_t CapturedBytes() const { return captured_bytes_; }
    bool IsBusy() const { return CallbackBusy; }

    /// False when the sample did not reach the file.
    bool BufferCB(std::span<const uint8_t> sample);

private:
    bool Store(std::span<const uint8_t> sample);

    StreamEngine& engine_;
    std::atomic<bool> CallbackBusy = false;
    std::atomic<bool> write_failed_ = false;
    std::atomic<uint64_t> captured_bytes_ = 0;

    // Guards everything below. The main thread takes it only before a run and after it, so a recording never
    // waits for it; it is there for the graph that goes on delivering after a failed stop.
    std::mutex mutex_;
    File CaptureFile;
    bool TrimPacket = false;
    bool ConvPES = false;
    uint16_t CaptureAudioPid = 0;
    uint16_t CaptureVideoPid = 0;
    PacketAligner aligner_;
};

}  // namespace vantrel
