#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/HeaderParsers.h"

namespace vantrel {

/// In private stream 1 the payload may begin with a four-byte header: the sub-stream id, a frame count and
/// a pointer to the first frame, counted from the pointer's own last byte. When such a PES is cut up,
/// every piece needs a header of its own. One object serves one input PES.
class SubStreamHeader {
public:
    /// Completes the header in the payload of a finished piece. Returns the bytes with which the next
    /// piece's payload must begin, if any.
    std::span<const uint8_t> FinishPiece(std::span<uint8_t> payload);

private:
    static constexpr size_t kSize = 4;

    /// Sets the piece's own pointer, when the piece before it ended inside a frame's header.
    void PointPastCutFrame(std::span<uint8_t> payload);
    /// Sets the piece's frame count and the next piece's pointer, which stays 0 when the frames cannot
    /// be followed.
    void FollowFrames(std::span<uint8_t> payload);

    /// From the first piece only: without a header, later pieces begin with any byte of audio.
    std::optional<uint8_t> sub_stream_id_;
    /// The start of a frame header with which the last piece ended.
    std::array<uint8_t, kAc3HeaderSize> cut_header_{};
    size_t cut_header_size_ = 0;
    std::array<uint8_t, kSize> next_header_{};
};

}  // namespace vantrel
