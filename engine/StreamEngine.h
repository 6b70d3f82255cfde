#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>

#include "engine/ConversionResult.h"
#include "engine/EngineSettings.h"
#include "engine/Remuxer.h"
#include "engine/StreamInfo.h"
#include "engine/TsFileReader.h"
#include "platform/File.h"

namespace vantrel {

/// Transport stream in, program stream out, from a file or from a running capture, one at a time.
/// It shows nothing. A PID of 0 means "not known: find it".
class StreamEngine : public EngineSettings {
public:
    /// `pump_one_message` keeps the window alive while a file is read; true = a message was handled.
    explicit StreamEngine(std::function<bool()> pump_one_message);

    /// Converts the whole of `input`, wherever its position is. Unless the input was read to its end,
    /// `output` lacks what was still buffered.
    [[nodiscard]] ConversionResult ConvertTsFile(File& input, File& output, uint16_t audio_pid,
                                                 uint16_t video_pid);

    /// Converts without an output, until there would be something to write (Complete). Otherwise the
    /// result is that of ConvertTsFile, which then need not be given a file to empty.
    [[nodiscard]] ConversionResult CheckTsFile(File& input, uint16_t audio_pid, uint16_t video_pid);

    /// Reads `input` from its start until both PIDs, which the caller has set to 0, are found (Complete).
    [[nodiscard]] ConversionResult FindPidsInFile(File& input, uint16_t& video_pid, uint16_t& audio_pid);

    /// Analyses the next 188-byte packets of a capture and fills in a PID that is still 0. Given a
    /// `program_stream`, writes to it before returning; false when that fails.
    [[nodiscard]] bool ProcessCapturedPackets(std::span<const uint8_t> packets, uint16_t& audio_pid,
                                              uint16_t& video_pid, File* program_stream);
    /// Complete, or what the captured program stream lacks. Only while no packets are being processed.
    ConversionResult CaptureResult() const { return capture_.Result(); }

    /// Ends a conversion or a PID search before its next block. The engine never clears it.
    std::atomic<bool> StopRequested = false;
    /// Makes the next ProcessCapturedPackets begin a new recording.
    std::atomic<bool> CaptureRestart = true;

    /// The progress of a conversion. BytesRead counts 188 bytes for a packet of either size.
    std::atomic<int64_t> BytesRead = 0;
    std::atomic<int64_t> InputSize = 0;
    /// The PIDs with which the conversion or capture began.
    std::atomic<uint16_t> CurrentVideoPid = 0;
    std::atomic<uint16_t> CurrentAudioPid = 0;

    StreamInfo Info;

private:
    /// Without an output, it is the check.
    ConversionResult Convert(File& input, File* output, uint16_t audio_pid, uint16_t video_pid);
    /// Hands the file's blocks to `take_block` until it returns false. Complete unless reading was
    /// stopped or failed.
    ConversionResult ReadBlocks(TsFileReader& reader, const std::function<bool(TsPackets)>& take_block);
    void PumpMessages();

    std::function<bool()> pump_one_message_;
    PacketWriter CaptureSink;
    Remuxer capture_;
};

}  // namespace vantrel
