#pragma once

#include <cstdint>

namespace vantrel {

constexpr uint8_t kPrivateStream1 = 0xBD;

constexpr bool IsVideoId(uint8_t stream_id) {
    return stream_id >= 0xE0 && stream_id <= 0xEF;
}

constexpr bool IsMpegAudioId(uint8_t stream_id) {
    return stream_id >= 0xC0 && stream_id <= 0xDF;
}

constexpr bool IsAudioId(uint8_t stream_id, bool include_private_stream) {
    return IsMpegAudioId(stream_id) || (include_private_stream && stream_id == kPrivateStream1);
}

/// Whether 00 00 01 and this byte begin a PES packet of a kind we know, wanted or not.
constexpr bool IsPesStreamId(uint8_t stream_id) {
    return (stream_id >= 0xBC && stream_id <= 0xF3) || stream_id == 0xFF;
}

/// The kinds of stream of which a PES packet has been seen somewhere. Private stream 1 counts as audio.
struct StreamKinds {
    bool video = false;
    bool audio = false;

    void Add(uint8_t stream_id) {
        video |= IsVideoId(stream_id);
        audio |= IsAudioId(stream_id, /*include_private_stream=*/true);
    }
    bool Any() const { return video || audio; }
};

}  // namespace vantrel
