#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vantrel::sim {

/// Tells when a stream's source packets are due: by its PCRs, and never faster than a tape runs.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;

    /// When these bytes, the next of the stream, have passed the head.
    Clock::time_point Due(std::span<const uint8_t> bytes);

private:
    void FollowPcr(std::span<const uint8_t> packet);

    std::optional<Clock::time_point> start_;
    std::vector<uint8_t> incomplete_;
    uint64_t packets_ = 0;

    // In ticks of 90 kHz.
    std::optional<int> pcr_pid_;
    int64_t last_pcr_ = 0;
    int64_t last_step_ = 0;
    int64_t elapsed_ = 0;
};

}  // namespace vantrel::sim
