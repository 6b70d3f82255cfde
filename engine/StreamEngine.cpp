/*
 * Drives a Remuxer over a file or over captured buffers. ConvertTsFile and CheckTsFile share
 * Convert, which lets ReadBlocks pull the file through a callback; the callback ends the loop by
 * returning false, and its owner has to work out why it ended. A capture keeps one Remuxer across
 * calls, while Convert builds its own. Both publish through the same Info, PIDs and input size, so
 * they must not overlap.
 */
#include "engine/StreamEngine.h"

#include "engine/PidSearch.h"

namespace vantrel {

StreamEngine::StreamEngine(std::function<bool()> pump_one_message)
    : pump_one_message_(std::move(pump_one_message)), capture_(*this, Info, CaptureSink) {}

ConversionResult StreamEngine::ConvertTsFile(File& input, File& output, uint16_t audio_pid,
                                             uint16_t video_pid) {
    return Convert(input, &output, audio_pid, video_pid);
}

ConversionResult StreamEngine::CheckTsFile(File& input, uint16_t audio_pid, uint16_t video_pid) {
    return Convert(input, nullptr, audio_pid, video_pid);
}

ConversionResult StreamEngine::Convert(File& input, File* output, uint16_t audio_pid, uint16_t video_pid) {
    BytesRead = 0;
    CurrentVideoPid = CurrentAudioPid = kNoPid;
    PacketWriter ConvertSink;
    ConvertSink.SetOutputFile(output);
    Remuxer remuxer(*this, Info, ConvertSink);
    remuxer.Restart(/*keeps_program_stream=*/true);

    // A single missing PID does not cost an extra pass over the file: FindPidsInBlock fills it in
    // during the conversion.
    if (audio_pid == kNoPid && video_pid == kNoPid) {
        const ConversionResult search = FindPidsInFile(input, video_pid, audio_pid);
        if (search != ConversionResult::Complete)
            return search;
    }
    CurrentVideoPid = video_pid;
    CurrentAudioPid = audio_pid;

    TsFileReader reader(input);
    const ConversionResult reading = ReadBlocks(reader, [&](TsPackets block) {
        BytesRead += static_cast<int64_t>(block.ByteCount());
        // The search precedes the feeding, so that packets of the block in which a PID turns up
        // are converted too.
        FindPidsInBlock(block, IncludePrivateStream, video_pid, audio_pid);
        remuxer.FeedPackets(block, audio_pid, video_pid);
        // A conversion goes on until a write fails, a check until there is something to write.
        // ReadBlocks reports Complete for both, so the sink is asked again below.
        return output ? !ConvertSink.Failed() : remuxer.Result() == ConversionResult::NothingWritten;
    });
    if (reading != ConversionResult::Complete)
        return reading;

    // The order matters: closing the streams can still produce packets, and the flush has to be
    // over before Failed is asked.
    remuxer.CloseStreams();
    ConvertSink.FlushOutput();
    if (ConvertSink.Failed())
        return ConversionResult::WriteFailed;
    const ConversionResult result = remuxer.Result();
    // A check stops at the first output, too early to tell that one of the streams is missing.
    if (!output)
        return result == ConversionResult::NothingWritten ? result : ConversionResult::Complete;
    return result == ConversionResult::Complete && reader.LostAlignment() ? ConversionResult::LostAlignment
                                                                          : result;
}

ConversionResult StreamEngine::FindPidsInFile(File& input, uint16_t& video_pid, uint16_t& audio_pid) {
    bool found = false;
    TsFileReader reader(input);
    // The PIDs carry over between blocks, so video from the first block and audio from a later one
    // count together.
    const ConversionResult reading = ReadBlocks(reader, [&](TsPackets block) {
        found = FindPidsInBuffer(block, IncludePrivateStream, video_pid, audio_pid);
        return !found;
    });
    return reading == ConversionResult::Complete && !found ? ConversionResult::PidsNotFound : reading;
}

bool StreamEngine::ProcessCapturedPackets(std::span<const uint8_t> packets, uint16_t& audio_pid,
                                          uint16_t& video_pid, File* program_stream) {
    const TsPackets buffer(packets);
    if (CaptureRestart) {
        capture_.Restart(program_stream != nullptr);
        InputSize = 0;
        FindPidsInBuffer(buffer, IncludePrivateStream, video_pid, audio_pid);
        CurrentVideoPid = video_pid;
        CurrentAudioPid = audio_pid;
        CaptureRestart = false;
    }
    FindPidsInBlock(buffer, IncludePrivateStream, video_pid, audio_pid);

    // The file is attached for this call only, and what is buffered is flushed before it is
    // detached.
    CaptureSink.SetOutputFile(program_stream);
    capture_.FeedPackets(buffer, audio_pid, video_pid);
    CaptureSink.FlushOutput();
    const bool written = !CaptureSink.Failed();
    CaptureSink.SetOutputFile(nullptr);
    return written;
}

ConversionResult StreamEngine::ReadBlocks(TsFileReader& reader,
                                          const std::function<bool(TsPackets)>& take_block) {
    const auto size = reader.FileSize();
    InputSize = size.value_or(0);
    if (!size)
        return ConversionResult::ReadFailed;

    while (true) {
        // Pumping comes first, so that a stop requested by a handled message takes effect before
        // the next block.
        PumpMessages();
        if (StopRequested)
            return ConversionResult::Stopped;
        const auto block = reader.ReadTsPackets();
        if (block.ByteCount() == 0 || !take_block(block))
            return reader.Failure().value_or(ConversionResult::Complete);
    }
}

// Looking at an empty queue is slow, so it is done once for a block. The limit keeps a queue that never
// empties from starving the work.
void StreamEngine::PumpMessages() {
    for (size_t handled = 0; handled < TsFileReader::kPacketsPerBlock; ++handled) {
        if (!pump_one_message_())
            return;
    }
}

}  // namespace vantrel
