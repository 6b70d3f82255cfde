#pragma once

#include <cstdint>
#include <span>

#include "engine/StreamSnapshot.h"

namespace vantrel {

// Each parser finds the first header of its kind in `bytes`, decodes it into `info` and leaves its
// position in `header_offset`. False when there is none, or when the bytes end inside the first one.

/// MPEG video. A reserved frame-rate code keeps the rate that `info` holds; the rate is never left at 0.
bool ParseSequenceHeader(std::span<const uint8_t> bytes, vseq_info_s& info);

/// ISO/IEC 11172-3. A free, forbidden or reserved code gives a rate of 0. AAC has the reserved layer; its
/// MPEG-4 header (FF F0, FF F1) counts only as the first bytes, where it is unlikely to stand by chance.
bool ParseMpegAudioHeader(std::span<const uint8_t> bytes, aframe_info_s& info);

constexpr size_t kAc3HeaderSize = 6;

/// ATSC A/52. Decodes `frame_bytes` only, which is 0 for a reserved code.
bool ParseAc3Header(std::span<const uint8_t> bytes, aframe_info_s& info);

}  // namespace vantrel
