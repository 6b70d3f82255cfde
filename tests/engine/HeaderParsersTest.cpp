/*
 * Feeds short handmade byte strings to the parsers for video sequence, MPEG audio and AC-3
 * headers. Each parser scans for its sync pattern, fills a record with the decoded fields and the
 * offset where the header began, and returns false when no whole header is there.
 */
#include "engine/HeaderParsers.h"

#include <gtest/gtest.h>

#include "tests/engine/TestStreams.h"

namespace vantrel::test {
namespace {

TEST(SequenceHeader, IsFoundAndDecoded) {
    vseq_info_s info;
    // The extra zero in front makes three zeros before the 01, and the header begins at the second
    // of them.
    ASSERT_TRUE(ParseSequenceHeader(Join({{0}, SequenceHeader()}), info));
    EXPECT_EQ(std::tie(info.width, info.height, info.bits_per_sec, info.header_offset),
              std::tuple(720, 480, 20'000'000, 1));
}

TEST(SequenceHeader, AspectAndFrameRateCodes) {
    // One record throughout: a reserved rate code keeps the rate before it.
    const std::tuple<uint8_t, int, double> cases[] = {
        {0x10, 100, 30000.0 / 1001},
        {0x21, 133, 24000.0 / 1001},
        {0x32, 177, 24},
        {0x43, 221, 25},
        {0x59, 0, 25},
        {0xF4, 0, 30000.0 / 1001},
        {0x15, 100, 30},
        {0x16, 100, 50},
        {0x17, 100, 60000.0 / 1001},
        {0x18, 100, 60},
    };
    // The high half of each code byte is the aspect and the low half the frame rate. Code 0x59 has
    // a reserved rate and keeps the 25 of the row before, so the order of the rows matters.
    vseq_info_s info;
    for (const auto& [codes, aspect, rate] : cases) {
        ASSERT_TRUE(ParseSequenceHeader(SequenceHeader(codes), info));
        // A uint8_t would be printed as a character, hence the int.
        EXPECT_EQ(std::tie(info.aspect_x100, info.frames_per_sec), std::tie(aspect, rate)) << int{codes};
    }
}

TEST(MpegAudioHeader, LayersAndRates) {
    const std::tuple<const char*, int, int, int> cases[] = {
        {"FF FF E0 00", 3, 448000, 44100}, {"FF FD C4 00", 2, 256000, 48000},
        {"FF FB 98 00", 1, 128000, 32000}, {"FF FD 04 00", 2, 0, 48000},
        {"FF FD FC 00", 2, 0, 0},          {"FF F8 54 00", 0, 0, 48000},
    };
    for (const auto& [header, layer, bit_rate, sample_rate] : cases) {
        aframe_info_s info;
        // FF F7 looks like a sync, but its ID bit is clear. The parser has to pass over it and
        // find the header at offset 2.
        ASSERT_TRUE(ParseMpegAudioHeader(Join({Hex("FF F7"), Hex(header)}), info)) << header;
        EXPECT_EQ(std::tie(info.layer_code, info.bits_per_sec, info.sample_rate, info.header_offset),
                  std::tuple(layer, bit_rate, sample_rate, 2))
            << header;
    }
}

TEST(Ac3Header, FrameSizes) {
    // The top two bits choose the sample rate and the low six the frame size, counted in 16-bit
    // words. Size codes above 0x25 and the fourth sample rate give 0.
    const std::pair<uint8_t, int> words_by_codes[] = {
        {0x00, 64},   {0x01, 64}, {0x25, 1280}, {0x40, 69}, {0x41, 70}, {0x5C, 835},
        {0x65, 1394}, {0x80, 96}, {0xA5, 1920}, {0x26, 0},  {0x7F, 0},  {0xC0, 0},
    };
    for (const auto& [codes, words] : words_by_codes) {
        aframe_info_s info;
        // The doubled 0x0B checks that a failed match doesn't swallow the byte where the real sync
        // begins.
        ASSERT_TRUE(ParseAc3Header(Bytes{0x0B, 0x0B, 0x77, 0, 0, codes, 0}, info));
        EXPECT_EQ(std::tie(info.frame_bytes, info.header_offset), std::tuple(2 * words, 1)) << int{codes};
    }
}

TEST(HeaderParsers, RejectCutOffAndForbiddenHeaders) {
    vseq_info_s video;
    aframe_info_s audio;
    EXPECT_FALSE(ParseSequenceHeader({}, video));
    EXPECT_FALSE(ParseSequenceHeader(Slice(SequenceHeader(), 0, 16), video));
    // An aspect code of 0 is forbidden, unlike the reserved ones, which are accepted with an
    // aspect of 0.
    EXPECT_FALSE(ParseSequenceHeader(SequenceHeader(0x03), video));
    EXPECT_FALSE(ParseMpegAudioHeader(Hex("00 FF FD C4"), audio));
    EXPECT_FALSE(ParseMpegAudioHeader(Hex("FF F1 4C"), audio));
    EXPECT_FALSE(ParseMpegAudioHeader(Hex("00 FF F1 4C 80"), audio)) << "this sync counts only at the start";
    // Five bytes follow from the sync on, one fewer than the parser needs, although the size code
    // is already among them.
    EXPECT_FALSE(ParseAc3Header(Hex("00 0B 77 00 00 00"), audio));
}

}  // namespace
}  // namespace vantrel::test
