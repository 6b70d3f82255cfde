#include "graphs/PacketAligner.h"

#include <algorithm>
#include <numeric>

#include "engine/TsPacket.h"

namespace vantrel {
namespace {

constexpr size_t kPrefixSize = 4;
constexpr size_t kPrefixedSize = kPrefixSize + kTsPacketSize;

// Ends on a packet boundary in both sizes, so it can be passed on while the size is still open.
constexpr size_t kProbeSize = std::lcm(kTsPacketSize, kPrefixedSize);
// Sync bytes in a row that make a size fit again after a damaged packet.
constexpr size_t kConvincingRun = 4;

}  // namespace

std::span<const uint8_t> PacketAligner::AlignPackets(std::span<const uint8_t> sample) {
    FOutBuf.clear();
    FWorkBuf.insert(FWorkBuf.end(), sample.begin(), sample.end());
    std::span<const uint8_t> window = FWorkBuf;

    while (!packet_size_) {
        const auto probe = window.first(std::min(window.size(), kProbeSize));
        packet_size_ = ProbePacketSize(probe);
        if (packet_size_ || probe.size() < kProbeSize)
            break;
        // Nothing tells the sizes apart here. The plain size drops no byte.
        CutPackets(probe, kTsPacketSize);
        window = window.subspan(kProbeSize);
        at_stream_start_ = false;
    }
    if (packet_size_)
        window = CutPackets(window, *packet_size_);

    FWorkBuf.erase(FWorkBuf.begin(), FWorkBuf.end() - std::ssize(window));
    return FOutBuf;
}

void PacketAligner::ResetCarry() {
    FWorkBuf.clear();
    packet_size_.reset();
    at_stream_start_ = true;
}

std::optional<size_t> PacketAligner::ProbePacketSize(std::span<const uint8_t> window) const {
    size_t plain_run = 0;
    size_t prefixed_run = 0;
    for (size_t packet = 0; packet * kPrefixedSize + kPrefixSize < window.size(); ++packet) {
        plain_run = window[packet * kTsPacketSize] == kTsSyncByte ? plain_run + 1 : 0;
        prefixed_run = window[packet * kPrefixedSize + kPrefixSize] == kTsSyncByte ? prefixed_run + 1 : 0;

        const size_t needed = at_stream_start_ ? std::min(packet + 1, kConvincingRun) : kConvincingRun;
        const bool plain_fits = plain_run >= needed;
        const bool prefixed_fits = prefixed_run >= needed;
        if (plain_fits != prefixed_fits)
            return plain_fits ? kTsPacketSize : kPrefixedSize;
    }
    return std::nullopt;
}

std::span<const uint8_t> PacketAligner::CutPackets(std::span<const uint8_t> window, size_t packet_size) {
    for (; window.size() >= packet_size; window = window.subspan(packet_size)) {
        const auto packet = window.first(packet_size).last(kTsPacketSize);
        FOutBuf.insert(FOutBuf.end(), packet.begin(), packet.end());
    }
    return window;
}

}  // namespace vantrel
