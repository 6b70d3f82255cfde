/*
 * Formats stream data for display: picture and sound properties, time stamps and the delay between
 * audio and video. The describing functions read snapshots and keep no state, so they can be
 * called again at each refresh. Missing headers or stamps lead to empty results, with a stamp of 0
 * standing for unknown.
 */
#include "app/rules/StreamTexts.h"

#include <cmath>

#include "app/rules/DurationText.h"
#include "app/rules/NumberText.h"
#include "engine/Timestamp.h"

namespace vantrel {
namespace {

const wchar_t* AspectText(int aspect_x100) {
    constexpr std::pair<int, const wchar_t*> kAspects[] = {
        {100, L"1:1"}, {133, L"4:3"}, {177, L"16:9"}, {221, L"2.21:1"}};
    // The ratio must match exactly, and the values are cut off, not rounded: 16:9 is 177.
    for (const auto& [value, text] : kAspects) {
        if (value == aspect_x100)
            return text;
    }
    return L"Reserved";
}

std::wstring TicksText(int64_t ticks) {
    return DurationText(std::chrono::milliseconds(ticks * 1000 / kPtsTicksPerSecond));
}

}  // namespace

VideoTexts DescribeVideo(const vseq_info_s& info, wchar_t decimal_separator) {
    if (info.header_offset != kFreshHeader)
        return {};
    return {std::to_wstring(info.width) + L" x " + std::to_wstring(info.height), AspectText(info.aspect_x100),
            RateText(info.frames_per_sec, decimal_separator) + L" fps",
            RateText(info.bits_per_sec / 1e6, decimal_separator) + L" Mbps"};
}

AudioTexts DescribeAudio(const aframe_info_s& info, wchar_t decimal_separator) {
    if (info.header_offset != kFreshHeader)
        return {};
    // The code counts down while the layer counts up: 3 gives layer 1, and 1 gives layer 3.
    return {info.layer_code == 0 ? L"Reserved" : std::to_wstring(4 - info.layer_code),
            RateText(info.bits_per_sec / 1e3, decimal_separator) + L" kbps",
            std::to_wstring(info.sample_rate) + L" Hz"};
}

std::optional<StampTexts> DescribeStamps(int64_t first_pts, int64_t last_pts) {
    if (first_pts == 0)
        return std::nullopt;
    // A small step back is picture reordering; a huge one is the 33-bit clock starting over.
    const bool wrapped = first_pts - last_pts > kPtsModulus / 2;
    // With a 90 kHz clock, a first stamp one second before the wrap and a last one a second after
    // it give a span of 2 seconds.
    return StampTexts{TicksText(first_pts), TicksText(last_pts),
                      TicksText(last_pts - first_pts + (wrapped ? kPtsModulus : 0))};
}

std::wstring DelayText(const StreamSnapshot& stream, wchar_t decimal_separator) {
    if (stream.LastAudioInfo.header_offset != kFreshHeader || stream.FirstAudioPts == 0 ||
        stream.FirstVideoPts == 0)
        return {};
    const auto ticks = static_cast<double>(NearestPtsDifference(stream.FirstAudioPts, stream.FirstVideoPts));
    // The factor 100,000 yields hundredths of a millisecond: at 90,000 ticks per second, 3003
    // ticks become 3337, shown as 33.37.
    return HundredthsText(std::llround(ticks * 100'000 / kPtsTicksPerSecond), decimal_separator);
}

}  // namespace vantrel
