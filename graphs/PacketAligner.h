#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vantrel {

/// Turns a deck's samples, which may end anywhere, into whole 188-byte transport packets.
///
/// The deck sends 188-byte packets, or 192-byte source packets with a 4-byte prefix. A prefix can look like a
/// sync byte, so the size is settled once per recording, and bytes are held back until it is.
class PacketAligner {
public:
    /// The packets that this sample completes, without prefixes. Valid until the next call.
    std::span<const uint8_t> AlignPackets(std::span<const uint8_t> sample);
    void ResetCarry();

private:
    std::optional<size_t> ProbePacketSize(std::span<const uint8_t> window) const;
    /// Appends the whole packets to FOutBuf and returns what is left.
    std::span<const uint8_t> CutPackets(std::span<const uint8_t> window, size_t packet_size);

    std::vector<uint8_t> FOutBuf;
    /// The carry; during a call, followed by the sample.
    std::vector<uint8_t> FWorkBuf;
    std::optional<size_t> packet_size_;
    bool at_stream_start_ = true;
};

}  // namespace vantrel
