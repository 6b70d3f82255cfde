#include "sim/deck/Pacer.h"

#include <algorithm>

#include "sim/deck/SourcePackets.h"

namespace vantrel::sim {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr double kTopBitRate = 28.2e6;
constexpr int64_t kTicksPerSecond = 90000;
// A stream that has been held up for longer goes on from where it is, instead of racing to catch up.
constexpr std::chrono::seconds kLongestLag{1};

}  // namespace

Pacer::Clock::time_point Pacer::Due(std::span<const uint8_t> bytes) {
    incomplete_.insert(incomplete_.end(), bytes.begin(), bytes.end());
    std::span<const uint8_t> rest = incomplete_;
    for (; rest.size() >= kSourcePacketSize; rest = rest.subspan(kSourcePacketSize), ++packets_)
        FollowPcr(rest.first(kSourcePacketSize).last(kTransportPacketSize));
    incomplete_.erase(incomplete_.begin(), incomplete_.end() - std::ssize(rest));

    const Seconds by_pcr(static_cast<double>(elapsed_) / kTicksPerSecond);
    const Seconds by_size(static_cast<double>(packets_ * kTransportPacketSize * 8) / kTopBitRate);
    const auto position = std::chrono::duration_cast<Clock::duration>(std::max(by_pcr, by_size));
    const Clock::time_point now = Clock::now();
    start_ = std::max(start_.value_or(now), now - position - kLongestLag);
    return *start_ + position;
}

void Pacer::FollowPcr(std::span<const uint8_t> packet) {
    const bool has_pcr = (packet[3] & 0x20) && packet[4] >= 7 && (packet[5] & 0x10);
    const int pid = (packet[1] & 0x1F) << 8 | packet[2];
    if (!has_pcr || pid != pcr_pid_.value_or(pid))
        return;

    int64_t pcr = 0;
    for (const uint8_t byte : packet.subspan(6, 5))
        pcr = pcr << 8 | byte;
    pcr >>= 7;

    // Across a jump, as at the start of a new pass, the step before it is the best guess.
    if (const int64_t step = pcr - last_pcr_; pcr_pid_ && step >= 0 && step <= kTicksPerSecond)
        last_step_ = step;
    elapsed_ += last_step_;
    last_pcr_ = pcr;
    pcr_pid_ = pid;
}

}  // namespace vantrel::sim
