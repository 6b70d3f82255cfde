#include "engine/PackHeader.h"

#include <initializer_list>

namespace vantrel {
namespace {

/// The low `width` bits of `value`.
struct BitField {
    int width;
    int64_t value;
};

constexpr BitField kMarker = {1, 1};

/// The fields add up to whole bytes.
void Append(ps_packet_& packet, std::initializer_list<BitField> fields) {
    uint64_t pending = 0;
    int pending_bits = 0;
    for (const auto [width, value] : fields) {
        pending = pending << width | (value & ((uint64_t{1} << width) - 1));
        for (pending_bits += width; pending_bits >= 8; pending_bits -= 8)
            packet.buffer[packet.size++] = static_cast<uint8_t>(pending >> (pending_bits - 8));
    }
}

void AppendStreamEntry(ps_packet_& packet, uint8_t stream_id, int buffer_scale, int buffer_bound) {
    Append(packet, {{8, stream_id}, {2, 0b11}, {1, buffer_scale}, {13, buffer_bound}});
}

}  // namespace

ps_packet_ MakePackHeader(int64_t clock_ref, int32_t program_rate, uint8_t audio_stream_id,
                          uint8_t video_stream_id) {
    ps_packet_ packet;
    // clang-format off
    Append(packet, {
        {32, 0x000001BA},
        {2, 0b01},                      // MPEG-2
        {3, clock_ref >> 30}, kMarker,
        {15, clock_ref >> 15}, kMarker,
        {15, clock_ref}, kMarker,
        {9, 0}, kMarker,                // clock extension
        {22, program_rate}, kMarker, kMarker,
        {8, 0xF8},                      // no stuffing
    });
    if (audio_stream_id == 0 || video_stream_id == 0)
        return packet;

    Append(packet, {
        {32, 0x000001BB},
        {16, 12},                       // header_length
        kMarker, {22, program_rate}, kMarker,
        {6, 1},                         // audio_bound
        {2, 0},                         // neither fixed rate nor constrained
        {2, 0b11}, kMarker,             // audio and video locked to the clock
        {5, 1},                         // video_bound
        {8, 0x7F},                      // no packet rate restriction
    });
    // clang-format on
    AppendStreamEntry(packet, video_stream_id, 1, 460);  // units of 1024 bytes
    AppendStreamEntry(packet, audio_stream_id, 0, 64);   // units of 128 bytes
    return packet;
}

}  // namespace vantrel
