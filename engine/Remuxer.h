#pragma once

#include "engine/ConversionResult.h"
#include "engine/Multiplexer.h"
#include "engine/PacketWriter.h"
#include "engine/PesRepacker.h"
#include "engine/TsPacket.h"

namespace vantrel {

/// The way from transport packets to a program stream, the same for a capture and a conversion:
/// one repacketiser for each PID, then the multiplexer.
class Remuxer {
public:
    Remuxer(const EngineSettings& settings, StreamInfo& info, PacketWriter& sink);
    Remuxer(const Remuxer&) = delete;
    Remuxer& operator=(const Remuxer&) = delete;

    /// Begins a run. What the repacketisers held is dropped.
    void Restart(bool keeps_program_stream);
    /// A cut-off packet at the end is ignored.
    void FeedPackets(TsPackets packets, uint16_t audio_pid, uint16_t video_pid);
    /// At the end of the input: emits what the repacketisers hold.
    void CloseStreams();

    /// Complete, or what the program stream of this run lacks so far.
    ConversionResult Result() const;

private:
    Multiplexer multiplexer_;
    PesRepacker AudioRepacker;
    PesRepacker VideoRepacker;
};

}  // namespace vantrel
