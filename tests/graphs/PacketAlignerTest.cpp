#include "graphs/PacketAligner.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/graphs/Packets.h"

namespace vantrel::test {
namespace {

Bytes AlignInPieces(PacketAligner& aligner, std::span<const uint8_t> stream, size_t piece_size) {
    Bytes aligned;
    while (!stream.empty()) {
        const auto piece = stream.first(std::min(piece_size, stream.size()));
        const auto packets = aligner.AlignPackets(Bytes(piece.begin(), piece.end()));
        EXPECT_EQ(packets.size() % 188, 0U);
        aligned.insert(aligned.end(), packets.begin(), packets.end());
        stream = stream.subspan(piece.size());
    }
    return aligned;
}

/// The packets, with one byte of each of the first `count` changed.
Bytes Changed(Bytes packets, size_t count, size_t offset, uint8_t value) {
    for (size_t packet = 0; packet < count; ++packet)
        packets[packet * 188 + offset] = value;
    return packets;
}

TEST(PacketAligner, GivesTheSamePacketsWhereverTheSamplesEnd) {
    const Bytes packets = NumberedPackets(200);
    const Bytes first_sync_lost = Changed(packets, 1, 0, 0);
    // Sync bytes wherever the other size expects them, for the first packets or for longer than is held back.
    const auto ambiguous = [&](size_t count) {
        Bytes changed = packets;
        for (size_t packet = 0; packet < count; ++packet)
            changed[packet * 192 + 4] = 0x47;
        return changed;
    };
    Bytes mimic = packets;
    mimic[184] = mimic[188 + 180] = 0x47;  // at 188 and 376 once prefixed

    const struct {
        const char* name;
        Bytes packets;
        std::optional<uint8_t> prefix;
    } cases[] = {
        {"plain", packets, {}},
        {"prefixed", packets, 0x00},
        {"prefixes that begin like a packet", packets, 0x47},
        {"prefixed, and three packets fit the plain size", mimic, 0x47},
        {"plain, and five packets fit the prefixed size", ambiguous(5), {}},
        {"plain, and a hundred packets fit the prefixed size", ambiguous(100), {}},
        {"plain, first packet damaged", first_sync_lost, {}},
        {"prefixed, first packet damaged", first_sync_lost, 0x00},
        {"plain, a long stretch without sync bytes", Changed(packets, 120, 0, 0), {}},
    };
    PacketAligner aligner;
    for (const auto& [name, expected, prefix] : cases) {
        const Bytes stream = prefix ? WithPrefixes(expected, *prefix) : expected;
        for (const size_t piece_size : {1, 5, 187, 188, 192, 197, 300, 9024, 100000}) {
            aligner.ResetCarry();
            EXPECT_TRUE(AlignInPieces(aligner, stream, piece_size) == expected) << name << ", " << piece_size;
        }
    }
}

TEST(PacketAligner, PassesEachPacketOnAsSoonAsItIsWholeAndForgetsTheRestOnReset) {
    const Bytes packets = NumberedPackets(2);
    PacketAligner aligner;
    EXPECT_EQ(aligner.AlignPackets(std::span(packets).first(300)).size(), 188U);
    EXPECT_EQ(aligner.AlignPackets({}).size(), 0U);

    aligner.ResetCarry();
    EXPECT_EQ(AlignInPieces(aligner, WithPrefixes(packets, 0), 384), packets);
}

}  // namespace
}  // namespace vantrel::test
