#include "engine/PidSearch.h"

#include <optional>

#include "engine/StreamId.h"

namespace vantrel {
namespace {

/// What is left of a cut-off last packet is searched too, when it is longer than this.
constexpr size_t kTooShortToSearch = 8;

/// The start code tells a PES packet from a table section, which starts a payload unit too.
std::optional<uint8_t> StartingStreamId(const TsPacket& packet) {
    if (!packet.HasSyncByte() || packet.HasTransportError() || !packet.StartsPayloadUnit() ||
        packet.ReadTsPid() == kNoPid)
        return std::nullopt;
    const auto payload = packet.Payload();
    if (payload.size() < 4 || payload[0] != 0 || payload[1] != 0 || payload[2] != 1)
        return std::nullopt;
    return payload[3];
}

}  // namespace

bool FindPidsInBuffer(TsPackets packets, bool include_private_stream, uint16_t& video_pid,
                      uint16_t& audio_pid) {
    for (; packets.FrontSize() > kTooShortToSearch; packets.PopFront()) {
        const TsPacket packet = packets.Front();
        if (const auto stream_id = StartingStreamId(packet)) {
            if (IsAudioId(*stream_id, include_private_stream))
                audio_pid = packet.ReadTsPid();
            else if (IsVideoId(*stream_id))
                video_pid = packet.ReadTsPid();
        }
        if (video_pid != kNoPid && audio_pid != kNoPid)
            return true;
    }
    return false;
}

void FindPidsInBlock(TsPackets packets, bool include_private_stream, uint16_t& video_pid,
                     uint16_t& audio_pid) {
    if (video_pid != kNoPid && audio_pid != kNoPid)
        return;
    uint16_t found_video = kNoPid;
    uint16_t found_audio = kNoPid;
    FindPidsInBuffer(packets, include_private_stream, found_video, found_audio);
    if (video_pid == kNoPid)
        video_pid = found_video;
    if (audio_pid == kNoPid)
        audio_pid = found_audio;
}

}  // namespace vantrel
