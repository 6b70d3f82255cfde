#pragma once

#include <functional>

#include "engine/EngineSettings.h"
#include "engine/PesPacket.h"
#include "engine/StreamId.h"
#include "engine/StreamInfo.h"

namespace vantrel {

/// Receives the program stream, one pack header or PES packet at a time.
using TPacketSink = std::function<void(std::span<const uint8_t>)>;

/// Makes a program stream of the repacketisers' packets: decides where each stream starts, puts in the
/// pack headers, and publishes the stream's headers and time stamps.
class Multiplexer {
public:
    Multiplexer(const EngineSettings& settings, StreamInfo& info, TPacketSink sink)
        : settings_(settings), info_(info), sink_(std::move(sink)) {}

    /// Begins a run and clears the time stamps. A run that is only analysed, with nobody keeping the
    /// program stream, does not hold audio back for the video.
    void MuxRestart(bool keeps_program_stream);
    void WriteProgramStreamPacket(ipack_s& packet);

    StreamKinds Written() const { return run_.written; }

private:
    struct Run {
        bool keeps_program_stream = false;
        int32_t MuxRate = 0;  ///< in units of 50 bytes per second
        int32_t AudioBitRate = 0;
        int32_t VideoBitRate = 0;
        /// Not the same as a bit rate: AAC and AC-3 have none that we can read.
        bool audio_met = false;
        uint8_t AudioStreamId = 0;
        uint8_t VideoStreamId = 0;
        /// Every packet before the first pack header is dropped.
        bool PackHeaderDone = false;
        bool AudioStarted = false;
        bool VideoStarted = false;
        StreamKinds written = {};
    };

    void LearnStream(ipack_s& packet);
    void UpdateMuxRate(const ipack_s& packet);
    void WritePackHeaderIfDue(ipack_s& packet);
    void WritePackHeader(const ipack_s& packet, bool with_system_header);
    void NoteAudioPts(ipack_s& packet);
    void NoteVideoPts(ipack_s& packet);
    bool ParseAudio(ipack_s& packet);
    bool ParseVideo(ipack_s& packet);
    void TrimPayload(ipack_s& packet, int32_t header_offset) const;

    const EngineSettings& settings_;
    StreamInfo& info_;
    TPacketSink sink_;
    Run run_;
};

}  // namespace vantrel
