/*
 * Checks how the video and audio PIDs are found from the PES starts in transport packets. Most
 * cases take one sound packet and spoil a single property of it, so that a wrong result points at
 * the check that failed. A PID of zero stands for not found.
 */
#include "engine/PidSearch.h"

#include <gtest/gtest.h>

#include "tests/engine/TestStreams.h"

namespace vantrel::test {
namespace {

using Pids = std::pair<uint16_t, uint16_t>;  // video, audio

// The four bytes end up at the very end of the packet, at 184 to 187, behind an adaptation field
// that fills the rest.
Bytes Start(uint16_t pid, uint8_t stream_id) {
    return Packetise(pid, {0, 0, 1, stream_id});
}

Bytes Flipped(Bytes packet, size_t at, uint8_t bits) {
    packet[at] ^= bits;
    return packet;
}

Pids Search(const Bytes& packets, bool include_private_stream = false) {
    Pids pids;
    FindPidsInBuffer(TsPackets(packets), include_private_stream, pids.first, pids.second);
    return pids;
}

TEST(PidSearch, TakesTheLastStartOfEachClassUntilBothAreKnown) {
    // Audio moves from 0x44 to 0x45 until video turns up at 0x100; 0x47 comes too late. With
    // private streams included, 0x46 is the last audio start before the video.
    const Bytes packets = Join(
        {Start(0x44, 0xC0), Start(0x45, 0xDF), Start(0x46, 0xBD), Start(0x100, 0xEF), Start(0x47, 0xC0)});
    EXPECT_EQ(Search(packets), Pids(0x100, 0x45));
    EXPECT_EQ(Search(packets, true), Pids(0x100, 0x46));
}

TEST(PidSearch, CountsOnlySoundPesStarts) {
    const Bytes start = Start(0x1FFE, kVideoId);
    // The adaptation field length is 179 here; flipping 0x40 makes it 243, past the end of the
    // packet. In the row with the split stream id, the bytes that follow would pass for a video id
    // if the search read on.
    const std::tuple<const char*, Bytes, uint16_t> cases[] = {
        {"a high PID", start, 0x1FFE},
        {"priority", Flipped(start, 1, 0x20), 0x1FFE},
        {"no sync byte", Flipped(start, 0, 0x01), 0},
        {"transport error", Flipped(start, 1, 0x80), 0},
        {"no unit start", Flipped(start, 1, 0x40), 0},
        {"a table section", Packetise(0x12, Hex("00 4E F0 E5 00 01")), 0},
        {"a stream of neither class", Start(0x100, 0xF0), 0},
        {"stream id in the next packet", Join({Packetise(0x100, {0, 0, 1}), Bytes(188, kVideoId)}), 0},
        {"adaptation field too long", Flipped(start, 4, 0x40), 0},
        {"stream id cut off", Slice(start, 0, 187), 0},
    };
    for (const auto& [name, packets, video_pid] : cases)
        EXPECT_EQ(Search(packets), Pids(video_pid, 0)) << name;
}

TEST(PidSearch, TheBlockSearchKeepsAPidThatWasGiven) {
    Pids pids(0x200, 0);
    const Bytes packets = Join({Start(0x44, 0xC0), Start(0x45, 0xC0), Start(0x100, 0xE0)});
    FindPidsInBlock(TsPackets(packets), false, pids.first, pids.second);
    // The given video PID does not end the search at the first audio start, so 0x45 still replaces
    // 0x44.
    EXPECT_EQ(pids, Pids(0x200, 0x45));
}

}  // namespace
}  // namespace vantrel::test
