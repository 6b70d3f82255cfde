#pragma once

#include <optional>
#include <span>

#include "engine/HeaderParsers.h"

namespace vantrel {

/// 0 unless a frame starts exactly here.
size_t Ac3FrameSize(std::span<const uint8_t, kAc3HeaderSize> header);

/// How many of the bytes are whole frames, with at most the start of another behind them. Empty when the
/// frames cannot be followed from the first byte on.
std::optional<size_t> SizeOfWholeAc3Frames(std::span<const uint8_t> bytes);

}  // namespace vantrel
