#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace vantrel {

/// An MPEG-2 pack header (14 bytes), alone or with its system header (32 bytes).
struct ps_packet_ {
    std::array<uint8_t, 32> buffer{};
    size_t size = 0;

    std::span<const uint8_t> Bytes() const { return std::span(buffer).first(size); }
};

/// `clock_ref` has 33 bits of 90 kHz ticks and `program_rate` counts 50 bytes per second.
/// The system header follows only when both stream ids are given.
ps_packet_ MakePackHeader(int64_t clock_ref, int32_t program_rate, uint8_t audio_stream_id = 0,
                          uint8_t video_stream_id = 0);

}  // namespace vantrel
