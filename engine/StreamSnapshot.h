#pragma once

#include <cstdint>

namespace vantrel {

/// The `header_offset` of a published record whose header was found during the current run.
constexpr int32_t kFreshHeader = -1;

/// What an audio frame header says.
struct aframe_info_s {
    int32_t layer_code = 0;  ///< 3 = Layer I, 2 = Layer II, 1 = Layer III, 0 = reserved
    int32_t bits_per_sec = 0;
    int32_t sample_rate = 0;
    int32_t frame_bytes = 0;    ///< AC-3 only
    int32_t header_offset = 0;  ///< where the header lies in the bytes searched, or kFreshHeader
};

/// What a video sequence header says.
struct vseq_info_s {
    int32_t width = 0;
    int32_t height = 0;
    int32_t aspect_x100 = 0;  ///< 100, 133, 177, 221, or 0 for a reserved code
    double frames_per_sec = 0;
    int32_t bits_per_sec = 0;
    int32_t header_offset = 0;  ///< where the header lies in the bytes searched, or kFreshHeader
};

/// What the engine knows of the stream at one moment. Time stamps count 90 kHz ticks; 0 = not seen.
struct StreamSnapshot {
    vseq_info_s LastVideoInfo;
    aframe_info_s LastAudioInfo;
    int64_t FirstVideoPts = 0;
    int64_t LastVideoPts = 0;
    int64_t FirstAudioPts = 0;
    int64_t LastAudioPts = 0;
};

}  // namespace vantrel
