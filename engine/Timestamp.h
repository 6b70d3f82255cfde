#pragma once

#include <cstdint>
#include <span>

namespace vantrel {

constexpr int64_t kPtsTicksPerSecond = 90000;
/// Time stamps have 33 bits, so they wrap every 26.5 hours.
constexpr int64_t kPtsModulus = int64_t{1} << 33;
constexpr size_t kPtsFieldSize = 5;

/// `ticks` modulo 2^33, never negative.
constexpr int64_t WrapPts(int64_t ticks) {
    return ticks & (kPtsModulus - 1);
}

/// a - b modulo 2^33, as the nearest signed value.
constexpr int64_t NearestPtsDifference(int64_t a, int64_t b) {
    return WrapPts(a - b + kPtsModulus / 2) - kPtsModulus / 2;
}

/// Decodes the PTS field of a PES header, ignoring its prefix and marker bits.
constexpr int64_t ReadPesTimestamp(std::span<const uint8_t, kPtsFieldSize> field) {
    return int64_t{field[0] >> 1 & 7} << 30 | field[1] << 22 | field[2] >> 1 << 15 | field[3] << 7 |
           field[4] >> 1;
}

}  // namespace vantrel
