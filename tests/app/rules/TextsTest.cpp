/*
 * Checks the texts made from durations, time stamps, stream headers and typed PIDs. Stamps count
 * 90,000 to the second and wrap at kPtsModulus, and a first stamp of 0 stands for none.
 */
#include <gtest/gtest.h>

#include "app/rules/DurationText.h"
#include "app/rules/NumberText.h"
#include "app/rules/StreamTexts.h"
#include "engine/Timestamp.h"

namespace vantrel {
namespace {

using namespace std::chrono;

TEST(DurationText, EveryWholeSecondIsExact) {
    for (int second = 0; second < 7200; ++second) {
        wchar_t expected[16];
        std::swprintf(expected, std::size(expected), L"%02d:%02d:%02d.000", second / 3600, second / 60 % 60,
                      second % 60);
        ASSERT_EQ(DurationText(seconds(second)), expected);
    }
    // The sign is dropped, and the hours may grow beyond two digits.
    EXPECT_EQ(DurationText(-(100h + 5ms)), L"100:00:00.005");
}

TEST(StreamTexts, StampsWrapButASmallStepBackDoesNot) {
    EXPECT_FALSE(DescribeStamps(0, 90000));
    // The largest stamp, 8589934591, divided by 90000 is 95443.717 s.
    EXPECT_EQ(DescribeStamps(45000, kPtsModulus - 1)->last, L"26:30:43.717");
    // 45000 ticks up to the wrap and 335070000 after it make 335115000, which is 3723.5 s.
    EXPECT_EQ(DescribeStamps(kPtsModulus - 45000, 335'070'000)->span, L"01:02:03.500");
    // Half a second back is told as 0.5 s, not as a wrap of more than 26 hours.
    EXPECT_EQ(DescribeStamps(90000, 45000)->span, L"00:00:00.500");
}

TEST(StreamTexts, TheDelayNeedsBothFirstStamps) {
    // The delay is audio minus video in milliseconds: (12003 - 9000) / 90 = 33.37. Across the
    // wrap, 45 against kPtsModulus - 45 counts as 90 ticks, or 1 ms.
    const struct {
        int64_t video, audio;
        const wchar_t* text;
    } cases[] = {
        {9000, 12003, L"33,37"},         {12003, 9000, L"-33,37"}, {9000, 9000, L"0,00"},
        {kPtsModulus - 45, 45, L"1,00"}, {0, 9000, L""},           {9000, 0, L""},
    };
    for (const auto& [video, audio, text] : cases) {
        StreamSnapshot stream;
        stream.LastAudioInfo.header_offset = kFreshHeader;
        stream.FirstVideoPts = video;
        stream.FirstAudioPts = audio;
        EXPECT_EQ(DelayText(stream, L','), text);
    }
}

TEST(StreamTexts, HeadersReadAsAUserExpects) {
    const VideoTexts video = DescribeVideo({1920, 1080, 0, 24000.0 / 1001, 9'788'400, kFreshHeader}, L',');
    EXPECT_EQ(video.size + L"|" + video.aspect + L"|" + video.frame_rate + L"|" + video.bit_rate,
              L"1920 x 1080|Reserved|23,976 fps|9,7884 Mbps");
    // The last field is 0 instead of kFreshHeader, so no size is told although the numbers are
    // filled in.
    EXPECT_EQ(DescribeVideo({720, 480, 133, 25, 1, 0}, L'.').size, L"");

    // Indexed by the header code, which runs against the layer number: code 3 is layer 1.
    const wchar_t* const layers[] = {L"Reserved", L"3", L"2", L"1"};
    for (int code = 0; code < 4; ++code)
        EXPECT_EQ(DescribeAudio({code, 0, 0, 0, kFreshHeader}, L'.').layer, layers[code]);
}

TEST(NumberText, APidThatIsNoHexadecimalNumberIsSearchedFor) {
    EXPECT_EQ(ParsePid(L"1E1"), 0x1E1);
    // The text must be hexadecimal as a whole: 1G gives 0, not 1, and a full-width digit does not
    // count.
    for (const wchar_t* const text : {L"", L"1G", L"-1", L"１"})
        EXPECT_EQ(ParsePid(text), 0) << text;
}

}  // namespace
}  // namespace vantrel
