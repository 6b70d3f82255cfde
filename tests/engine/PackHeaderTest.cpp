/*
 * Compares pack headers byte by byte with their written-out form, and checks how a five-byte PES
 * timestamp is read and how two timestamps are subtracted across the point where the 33-bit clock
 * wraps.
 */
#include "engine/PackHeader.h"

#include <gtest/gtest.h>

#include "engine/Timestamp.h"
#include "tests/engine/TestStreams.h"

namespace vantrel::test {
namespace {

TEST(PackHeader, Bytes) {
    // The system header, 00 00 01 BB, follows in the row that names both streams. With one of the
    // ids zero the header ends after 14 bytes.
    const std::pair<ps_packet_, const char*> cases[] = {
        {MakePackHeader(0, 0), "00 00 01 BA 44 00 04 00 04 01 00 00 03 F8"},
        {MakePackHeader(0xFFFFFFFF, 0, kAudioId, 0), "00 00 01 BA 5F FF FF FF FC 01 00 00 03 F8"},
        {MakePackHeader(int64_t{1} << 32, 0x3FFFFF, 0, kVideoId),
         "00 00 01 BA 64 00 04 00 04 01 FF FF FF F8"},
        {MakePackHeader(896400, 50640, kAudioId, kVideoId),
         "00 00 01 BA 44 00 DD 6C 84 01 03 17 43 F8 00 00 01 BB 00 0C 81 8B A1 04 E1 7F E0 E1 CC C0 C0 40"},
    };
    for (const auto& [header, expected] : cases)
        EXPECT_EQ(Bytes(header.Bytes().begin(), header.Bytes().end()), Hex(expected)) << expected;
}

TEST(Timestamp, HasThirtyThreeBits) {
    const auto read = [](const Bytes& field) { return ReadPesTimestamp(std::span(field).first<5>()); };
    EXPECT_EQ(read(Hex("21 00 01 00 01")), 0);
    EXPECT_EQ(read(Hex("2F FF FF FF FF")), kPtsModulus - 1);
    EXPECT_EQ(read(Hex("29 8D 15 CF 13")), 0x123456789);

    EXPECT_EQ(NearestPtsDifference(100, 300), -200);
    // From the modulus minus 100 the clock reaches 100 after 200 ticks, so the short way round
    // must win.
    EXPECT_EQ(NearestPtsDifference(100, kPtsModulus - 100), 200);
    EXPECT_EQ(NearestPtsDifference(kPtsModulus - 100, 100), -200);
    EXPECT_EQ(NearestPtsDifference(kPtsModulus / 2 - 1, 0), kPtsModulus / 2 - 1);
}

}  // namespace
}  // namespace vantrel::test
