#include "engine/Multiplexer.h"

#include <algorithm>

#include "engine/HeaderParsers.h"
#include "engine/PackHeader.h"

namespace vantrel {
namespace {

/// A pack arrives 40 ms before it is presented.
constexpr int64_t kClockLead = 3600;
constexpr int32_t kBitsPerMuxRateUnit = 400;

/// Audio does, and so does video that begins 00 00 00 01 B3.
bool StartsPack(ipack_s& packet) {
    const auto payload = packet.Payload();
    return packet.audio_seen || (payload.size() > 4 && payload[4] == 0xB3);
}

/// Later than one frame before the first picture written.
bool IsInStepWithVideo(int64_t audio_pts, const StreamSnapshot& stream) {
    const auto ticks = static_cast<double>(NearestPtsDifference(audio_pts, stream.FirstVideoPts));
    return ticks / kPtsTicksPerSecond > -1 / stream.LastVideoInfo.frames_per_sec;
}

/// Further back than the reordering of pictures can reach.
bool HasClockRestarted(int64_t video_pts, const StreamSnapshot& stream) {
    return NearestPtsDifference(video_pts, stream.FirstVideoPts) < -kPtsTicksPerSecond;
}

}  // namespace

void Multiplexer::MuxRestart(bool keeps_program_stream) {
    run_ = {.keeps_program_stream = keeps_program_stream,
            .AudioStarted = !(keeps_program_stream && settings_.CheckPts)};
    info_.ClearVideoStamps();
    info_.ClearAudioStamps();
}

void Multiplexer::WriteProgramStreamPacket(ipack_s& packet) {
    if (packet.pes_syntax != PesSyntax::Mpeg2)
        return;
    LearnStream(packet);
    UpdateMuxRate(packet);
    WritePackHeaderIfDue(packet);
    if (!run_.PackHeaderDone)
        return;

    bool started = true;  // private stream 1 waits for nothing
    if (IsMpegAudioId(packet.StreamId())) {
        if (packet.HasPts())
            NoteAudioPts(packet);
        started = run_.AudioStarted;
    } else if (IsVideoId(packet.StreamId())) {
        if (packet.HasPts())
            NoteVideoPts(packet);
        started = run_.VideoStarted;
    }
    if (started) {
        sink_(packet.Bytes());
        run_.written.Add(packet.StreamId());
    }
}

void Multiplexer::LearnStream(ipack_s& packet) {
    const uint8_t stream_id = packet.StreamId();
    if (stream_id == kPrivateStream1)
        run_.audio_met = true;
    // With one pack header and no system header, a player may not recognise the file.
    if (packet.ac3_seen)
        run_.AudioStreamId = kPrivateStream1;
    if (!packet.audio_seen && IsAudioId(stream_id, settings_.IncludePrivateStream) && ParseAudio(packet)) {
        packet.audio_seen = run_.audio_met = true;
        run_.AudioBitRate = packet.audio_info.bits_per_sec;
        run_.AudioStreamId = stream_id;
    }
    if (!packet.video_seen && IsVideoId(stream_id) && ParseVideo(packet)) {
        packet.video_seen = true;
        run_.VideoBitRate = packet.video_info.bits_per_sec;
        run_.VideoStreamId = stream_id;
        if (!settings_.CheckPts)
            run_.VideoStarted = true;
    }
}

// With CheckPts the rate is fixed by the first video packet after both streams are known. Without it, the
// rate follows what is known so far.
void Multiplexer::UpdateMuxRate(const ipack_s& packet) {
    const int32_t bit_rate = run_.VideoBitRate + run_.AudioBitRate;
    const bool completes_rates =
        packet.video_seen && run_.VideoBitRate != 0 && run_.audio_met && run_.MuxRate == 0;
    if (completes_rates || (!settings_.CheckPts && bit_rate != 0))
        run_.MuxRate = bit_rate / kBitsPerMuxRateUnit;
}

void Multiplexer::WritePackHeaderIfDue(ipack_s& packet) {
    if (run_.PackHeaderDone) {
        if (run_.AudioStarted && packet.HasPts() && StartsPack(packet))
            WritePackHeader(packet, !settings_.CheckPts);
    } else if (run_.MuxRate != 0) {
        run_.PackHeaderDone = true;
        WritePackHeader(packet, true);
    }
}

void Multiplexer::WritePackHeader(const ipack_s& packet, bool with_system_header) {
    const int64_t ClockRef = WrapPts(ReadPesTimestamp(packet.pts_field) - kClockLead);
    const ps_packet_ header =
        with_system_header ? MakePackHeader(ClockRef, run_.MuxRate, run_.AudioStreamId, run_.VideoStreamId)
                           : MakePackHeader(ClockRef, run_.MuxRate);
    sink_(header.Bytes());
}

// Opens the audio gate when the packet is in step with the video and holds a frame header.
void Multiplexer::NoteAudioPts(ipack_s& packet) {
    const int64_t pts = ReadPesTimestamp(packet.pts_field);
    const StreamSnapshot stream = info_.Snapshot();
    info_.SetStamp(&StreamSnapshot::LastAudioPts, pts);
    if (stream.FirstAudioPts == 0 && !(settings_.CheckPts && run_.keeps_program_stream))
        info_.SetStamp(&StreamSnapshot::FirstAudioPts, pts);

    // VideoStarted, because a FirstVideoPts of 0 may be a real time stamp.
    if (run_.AudioStarted || !run_.VideoStarted || !IsInStepWithVideo(pts, stream))
        return;
    if (StartsPack(packet))
        WritePackHeader(packet, false);
    if (ParseAudio(packet)) {
        run_.AudioStarted = true;
        TrimPayload(packet, packet.audio_info.header_offset);
        info_.SetStamp(&StreamSnapshot::FirstAudioPts, pts);
    }
}

// Opens the video gate when the packet holds a sequence header.
void Multiplexer::NoteVideoPts(ipack_s& packet) {
    const int64_t pts = ReadPesTimestamp(packet.pts_field);
    info_.SetStamp(&StreamSnapshot::LastVideoPts, pts);
    if (!settings_.CheckPts && info_.Snapshot().FirstVideoPts == 0)
        info_.SetStamp(&StreamSnapshot::FirstVideoPts, pts);

    if (!run_.VideoStarted && ParseVideo(packet)) {
        run_.VideoStarted = true;
        TrimPayload(packet, packet.video_info.header_offset);
        info_.SetStamp(&StreamSnapshot::FirstVideoPts, pts);
    }

    // A tape can begin with a scrap of an older programme, whose time the audio would wait for in vain.
    const bool audio_waits = run_.VideoStarted && !run_.AudioStarted && !run_.written.audio;
    if (audio_waits && HasClockRestarted(pts, info_.Snapshot()))
        info_.SetStamp(&StreamSnapshot::FirstVideoPts, pts);
}

bool Multiplexer::ParseAudio(ipack_s& packet) {
    const bool found = ParseMpegAudioHeader(packet.Payload(), packet.audio_info);
    if (found)
        info_.Publish(packet.audio_info);
    return found;
}

bool Multiplexer::ParseVideo(ipack_s& packet) {
    const bool found = ParseSequenceHeader(packet.Payload(), packet.video_info);
    if (found)
        info_.Publish(packet.video_info);
    return found;
}

void Multiplexer::TrimPayload(ipack_s& packet, int32_t header_offset) const {
    if (!settings_.TrimToSync)
        return;
    const auto payload = packet.Payload();
    std::shift_left(payload.begin(), payload.end(), header_offset);
    packet.out_len -= header_offset;
    packet.WriteLengthField();
}

}  // namespace vantrel
