#pragma once

#include <optional>
#include <string>

#include "engine/StreamSnapshot.h"

namespace vantrel {

struct VideoTexts {
    std::wstring size, aspect, frame_rate, bit_rate;
};

struct AudioTexts {
    std::wstring layer, bit_rate, frequency;
};

struct StampTexts {
    std::wstring first, last, span;
};

/// Both give empty texts until the running work has found a header.
VideoTexts DescribeVideo(const vseq_info_s& info, wchar_t decimal_separator);
AudioTexts DescribeAudio(const aframe_info_s& info, wchar_t decimal_separator);

/// Nothing while the first stamp is unknown.
std::optional<StampTexts> DescribeStamps(int64_t first_pts, int64_t last_pts);

/// How many milliseconds after the video the audio starts, without a unit. Empty until both have started.
std::wstring DelayText(const StreamSnapshot& stream, wchar_t decimal_separator);

}  // namespace vantrel
