/*
 * Sends the payloads of two PIDs through a repacketiser each into one shared multiplexer, whose
 * packets go to the sink. A run goes Restart, FeedPackets for each block, then CloseStreams;
 * Result can be asked at any point for what has been written so far.
 */
#include "engine/Remuxer.h"

namespace vantrel {

Remuxer::Remuxer(const EngineSettings& settings, StreamInfo& info, PacketWriter& sink)
    : multiplexer_(settings, info, std::bind_front(&PacketWriter::Write, &sink)),
      AudioRepacker(settings, std::bind_front(&Multiplexer::WriteProgramStreamPacket, &multiplexer_)),
      VideoRepacker(settings, std::bind_front(&Multiplexer::WriteProgramStreamPacket, &multiplexer_)) {}

void Remuxer::Restart(bool keeps_program_stream) {
    multiplexer_.MuxRestart(keeps_program_stream);
    AudioRepacker.RearmRepacker();
    VideoRepacker.RearmRepacker();
}

void Remuxer::FeedPackets(TsPackets packets, uint16_t audio_pid, uint16_t video_pid) {
    for (; packets.FrontSize() == kTsPacketSize; packets.PopFront()) {
        const TsPacket packet = packets.Front();
        const uint16_t pid = packet.ReadTsPid();
        if (!packet.HasPayload() || pid == kNoPid || (pid != video_pid && pid != audio_pid))
            continue;
        // If both PIDs are the same, the video repacketiser takes everything.
        PesRepacker& repacker = pid == video_pid ? VideoRepacker : AudioRepacker;
        // Also when the open PES has a length: after a lost packet it would swallow the one starting here.
        if (packet.StartsPayloadUnit())
            repacker.ClosePes();
        repacker.FeedRepacker(packet.Payload());
    }
}

void Remuxer::CloseStreams() {
    VideoRepacker.ClosePes();
    AudioRepacker.ClosePes();
}

ConversionResult Remuxer::Result() const {
    const StreamKinds written = multiplexer_.Written();
    if (!written.Any())
        return ConversionResult::NothingWritten;
    // Carried counts private stream 1 as audio even when the settings leave it out, so a skipped
    // AC-3 track is reported here. A kind that the input never had is not missed.
    if (AudioRepacker.Carried().audio && !written.audio)
        return ConversionResult::NoAudioWritten;
    if (VideoRepacker.Carried().video && !written.video)
        return ConversionResult::NoVideoWritten;
    return ConversionResult::Complete;
}

}  // namespace vantrel
