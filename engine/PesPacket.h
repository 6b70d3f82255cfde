#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/StreamSnapshot.h"
#include "engine/Timestamp.h"

namespace vantrel {

/// The start code, the stream id and the length field.
constexpr size_t kPesPrefixSize = 6;
/// The prefix, two bytes of flags and PES_header_data_length.
constexpr size_t kMpeg2FixedHeaderSize = 9;
/// In the second byte of flags.
constexpr uint8_t kPtsFlag = 0x80;

enum class PesSyntax { Undecided, Mpeg1, Mpeg2 };

/// The output PES packet of one stream, and what is remembered of that stream between packets.
/// A repacketiser fills it and hands it to the multiplexer, which may change it.
struct ipack_s {
    static constexpr size_t buffer_size = 4096;

    std::array<uint8_t, buffer_size> out_buf{0x00, 0x00, 0x01};
    size_t out_len = kPesPrefixSize;
    PesSyntax pes_syntax = PesSyntax::Undecided;
    /// From the latest input PES that had a PTS.
    std::array<uint8_t, kPtsFieldSize> pts_field{};

    bool audio_seen = false;
    bool video_seen = false;
    /// Bare AC-3 has been followed frame by frame, so this private stream is audio beyond doubt.
    bool ac3_seen = false;
    aframe_info_s audio_info;
    vseq_info_s video_info;

    std::span<const uint8_t> Bytes() const { return std::span(out_buf).first(out_len); }
    uint8_t StreamId() const { return out_buf[3]; }

    void WriteLengthField() {
        const size_t length = out_len - kPesPrefixSize;
        out_buf[4] = static_cast<uint8_t>(length >> 8);
        out_buf[5] = static_cast<uint8_t>(length);
    }

    // For a packet with a whole MPEG-2 header only.
    bool HasPts() const { return out_buf[7] & kPtsFlag; }
    std::span<uint8_t> Payload() {
        return std::span(out_buf).first(out_len).subspan(kMpeg2FixedHeaderSize + out_buf[8]);
    }
};

}  // namespace vantrel
