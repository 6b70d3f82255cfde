/*
 * Keeps the four-byte header of a private sub-stream right when its PES is cut into pieces.
 * FinishPiece has to see the pieces in order: for AC-3 it corrects the frame count and pointer of
 * the finished one, and it returns the header for the next. A frame header split by a cut is held
 * in cut_header_ from one call to the next.
 */
#include "engine/SubStreamHeader.h"

#include <algorithm>
#include <utility>

#include "engine/Ac3Frames.h"

namespace vantrel {
namespace {

constexpr uint8_t kAc3SubStream = 0x81;
/// Its header is repeated, but its frames are not looked at.
constexpr uint8_t kOpaqueSubStream = 0x83;

constexpr size_t kFrameCountAt = 1;
constexpr size_t kPointerAt = 2;
/// A pointer counts from its own last byte.
constexpr size_t kPointerOrigin = kPointerAt + 1;

/// `first_frame` is an offset in the payload.
void WritePointer(std::span<uint8_t> payload, size_t first_frame) {
    const size_t pointer = first_frame - kPointerOrigin;
    payload[kPointerAt] = static_cast<uint8_t>(pointer >> 8);
    payload[kPointerAt + 1] = static_cast<uint8_t>(pointer);
}

size_t ReadPointer(std::span<const uint8_t> payload) {
    return kPointerOrigin + (payload[kPointerAt] << 8 | payload[kPointerAt + 1]);
}

}  // namespace

std::span<const uint8_t> SubStreamHeader::FinishPiece(std::span<uint8_t> payload) {
    if (payload.size() < kSize)
        return {};
    if (!sub_stream_id_)
        sub_stream_id_ = payload[0];
    if (sub_stream_id_ != kAc3SubStream && sub_stream_id_ != kOpaqueSubStream)
        return {};
    next_header_ = {*sub_stream_id_};
    if (sub_stream_id_ == kAc3SubStream) {
        PointPastCutFrame(payload);
        FollowFrames(payload);
    }
    return next_header_;
}

// Joins the held part of a cut frame header to its rest in this piece, to learn the size that was
// unknown at the cut. With 2 bytes held of a 1792-byte frame, the next frame starts at 4 + 1792 -
// 2 = 1794.
void SubStreamHeader::PointPastCutFrame(std::span<uint8_t> payload) {
    const size_t held = std::exchange(cut_header_size_, 0);
    const size_t missing = kAc3HeaderSize - held;
    if (held == 0 || payload.size() < kSize + missing)
        return;
    std::copy_n(&payload[kSize], missing, &cut_header_[held]);
    if (const size_t size = Ac3FrameSize(cut_header_); size != 0)
        WritePointer(payload, kSize + size - held);
}

// Frame by frame, because at 44.1 kHz their sizes differ.
void SubStreamHeader::FollowFrames(std::span<uint8_t> payload) {
    const size_t first_frame = ReadPointer(payload);
    size_t frame = first_frame;
    while (frame < payload.size()) {
        const auto rest = payload.subspan(frame);
        if (rest.size() < kAc3HeaderSize) {
            std::copy(rest.begin(), rest.end(), cut_header_.begin());
            cut_header_size_ = rest.size();
            return;
        }
        const size_t size = Ac3FrameSize(rest.first<kAc3HeaderSize>());
        if (size == 0)
            return;
        // A last frame that is cut counts as well: 2036 bytes of 768-byte frames give 2 + 1 = 3.
        if (frame == first_frame)
            payload[kFrameCountAt] = static_cast<uint8_t>(rest.size() / size + 1);
        frame += size;
    }
    // In a payload of 2040, frames at 4, 772 and 1540 end at 2308, which is 268 too far, so the
    // next header points to 4 + 268 = 272.
    WritePointer(next_header_, kSize + frame - payload.size());
}

}  // namespace vantrel
