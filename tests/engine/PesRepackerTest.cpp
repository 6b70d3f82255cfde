/*
 * Feeds whole and damaged PES streams to a PesRepacker and compares what it emits with the input.
 * The fixture's callback collects the emitted packets and the PTS that came with the last one;
 * Feed hands the packets over, and FeedAndClose also ends a PES that has no length of its own.
 * ExpectPiecesOf then proves that the pieces hold the original bytes in order, while the tests
 * check where the cuts fall.
 */
#include "engine/PesRepacker.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/StreamId.h"
#include "tests/engine/TestStreams.h"

namespace vantrel::test {
namespace {

using Packets = std::vector<Bytes>;
using Sizes = std::vector<size_t>;

Sizes SizesOf(const Packets& packets) {
    Sizes sizes;
    for (const Bytes& packet : packets)
        sizes.push_back(packet.size());
    return sizes;
}

/// Checks that `pieces` are `pes` cut up, each later piece behind the short header.
void ExpectPiecesOf(const Bytes& pes, const Packets& pieces, const Bytes& continuation = Hex("80 00 00")) {
    // The first six bytes (start code, stream id, length) are repeated in every piece, so the data
    // to be accounted for starts behind them.
    size_t at = 6;
    for (const Bytes& piece : pieces) {
        // While `at` is still 6 this is the first piece. Its PES header extension is part of the
        // compared data, so no continuation is expected.
        const Bytes header = Join({Slice(pes, 0, 6), at == 6 ? Bytes() : continuation});
        const Bytes data = Slice(pes, at, piece.size() - header.size());
        ASSERT_EQ(piece, WithLengthField(Join({header, data}), piece.size() - 6)) << "at " << at;
        at += data.size();
    }
    // Catches a missing tail, and also the case where no piece came out at all.
    EXPECT_EQ(at, pes.size());
}

class PesRepackerTest : public testing::Test {
protected:
    /// Both return the packets emitted meanwhile.
    Packets Feed(const Bytes& bytes, size_t piece_size = 184) {
        for (size_t at = 0; at < bytes.size(); at += piece_size)
            repacker.FeedRepacker(Slice(bytes, at, piece_size));
        return std::exchange(emitted, {});
    }
    Packets FeedAndClose(const Bytes& bytes) {
        // Feed empties `emitted` as it returns, so its packets are put back before ClosePes
        // appends the last one.
        emitted = Feed(bytes);
        repacker.ClosePes();
        return std::exchange(emitted, {});
    }

    // Declared before the repacker, which is built from it. Tests change it between feeds and
    // expect the next packet to follow the new value.
    EngineSettings settings;
    Packets emitted;
    int64_t latest_pts = 0;
    PesRepacker repacker{settings, [this](ipack_s& packet) {
                             emitted.emplace_back(packet.Bytes().begin(), packet.Bytes().end());
                             latest_pts = ReadPesTimestamp(packet.pts_field);
                         }};
};

// Each later piece spends 9 bytes on its header. A total of 4097 leaves one byte over, hence 10.
// For 4101 the pieces carry 2048, 2039 and 14 bytes of the original, which makes sizes of 2048,
// 2048 and 23.
TEST_F(PesRepackerTest, CutsABoundedPesAndHalvesAShortRemainder) {
    const std::pair<size_t, Sizes> cases[] = {
        {15, {15}},
        {4096, {4096}},
        {4097, {4096, 10}},
        {4101, {2048, 2048, 23}},
        {5000, {2498, 2498, 22}},
        {6148, {2989, 2989, 188}},
        {8183, {4096, 4096}},
        {8184, {4096, 4096, 10}},
        {9000, {4096, 2412, 2412, 107}},
    };
    for (const auto& [total, sizes] : cases) {
        // With a PTS the PES header takes 14 bytes, so the whole packet has exactly `total`.
        const Bytes pes = Pes(kVideoId, 1234, Filler(total - 14));
        const Packets pieces = Feed(pes);
        EXPECT_EQ(SizesOf(pieces), sizes);
        ExpectPiecesOf(pes, pieces);
    }
}

// With a length field of zero the end is unknown, so full pieces go out and nothing is halved. Of
// 10000 bytes the first two pieces carry 4096 and 4087; the other 1817 wait for ClosePes and leave
// as 1826.
TEST_F(PesRepackerTest, AnUnboundedPesOfAnySizeLastsUntilItIsClosed) {
    EXPECT_EQ(SizesOf(FeedAndClose(Unbounded(Pes(kVideoId, 1, Filler(10000 - 14))))),
              Sizes({4096, 4096, 1826}));

    // Far more than a 16-bit length field could state.
    const Bytes huge = Unbounded(Pes(kVideoId, 1, Filler(600'000)));
    ExpectPiecesOf(huge, FeedAndClose(huge));
}

TEST_F(PesRepackerTest, FindsTheWantedPacketsHoweverTheBytesArrive) {
    const Bytes video = Pes(kVideoId, 1234, Filler(300));
    const Bytes audio = Pes(kAudioId, {}, Filler(1));
    const Bytes ac3 = Pes(kPrivateStream1, 5678, Filler(20));
    // The audio PES without payload is expected to produce nothing. The private stream shows up
    // only while its setting is on.
    const Bytes stream = Join({Hex("47 00 01 00"), video,            // an extra zero before the start code
                               Hex("00 00 01"), audio,               // a start code without a stream id
                               Pes(0xBE, {}, Join({video, audio})),  // padding hides what it holds
                               Pes(kAudioId, {}, {}), ac3, video});
    // One byte at a time splits every start code and header; 5000 delivers the whole stream in one
    // call.
    for (const size_t piece_size : {1, 2, 5, 184, 5000}) {
        settings.IncludePrivateStream = false;
        EXPECT_EQ(Feed(stream, piece_size), Packets({video, audio, video})) << piece_size;
        settings.IncludePrivateStream = true;
        EXPECT_EQ(Feed(stream, piece_size), Packets({video, audio, ac3, video})) << piece_size;
    }
}

TEST_F(PesRepackerTest, CopiesMpeg1HeadersAndLearnsTheirPts) {
    // The PTS is 3 and the DTS is 4, so taking the wrong one would show.
    const Bytes pts_and_dts = Join({Hex("31 00 01 00 07"), Hex("11 00 01 00 09")});
    const std::pair<Bytes, int64_t> cases[] = {
        {PtsField(1), 1},
        {Join({Hex("FF FF 60 2E"), PtsField(2)}), 2},
        {Join({Hex("FF"), pts_and_dts}), 3},
        {Hex("FF 40 20 0F"), 3},
    };
    for (const size_t piece_size : {1, 184}) {
        // The order of the rows matters: the last header has no timestamp and expects the 3 left
        // by the row before it.
        for (const auto& [header, pts] : cases) {
            const Bytes pes =
                WithLengthField(Join({Hex("00 00 01 C0 00 00"), header, Filler(7000)}), header.size() + 7000);
            // An MPEG-1 continuation header is the single byte 0F, which says that no timestamp
            // follows.
            ExpectPiecesOf(pes, Feed(pes, piece_size), {0x0F});
            EXPECT_EQ(latest_pts, pts);
        }
    }
}

TEST_F(PesRepackerTest, AHeaderThatRunsPastItsPacketGivesNothingAndDoesNotJam) {
    const Bytes good = Pes(kAudioId, 1, Filler(500));
    // In turn: a length that ends before the header flags are complete, one that ends inside the
    // PTS (the header needs 8), a stream that stops inside the header, a header of 240 bytes in a
    // packet of 32, and the same header without a length, closed after 100 bytes.
    const Bytes broken[] = {
        WithLengthField(good, 1),
        WithLengthField(good, 7),
        Slice(good, 0, 12),
        Join({Hex("00 00 01 C0 00 20 80 00 F0"), Filler(500)}),
        Join({Hex("00 00 01 C0 00 00 80 00 F0"), Filler(100)}),
    };
    for (const Bytes& pes : broken) {
        EXPECT_EQ(FeedAndClose(pes), Packets());
        // The intact packet must come out whole, so no state of the broken one may survive.
        EXPECT_EQ(Feed(good), Packets({good}));
    }
}

TEST_F(PesRepackerTest, OnlyTheFirstPieceNamesTheSubStream) {
    settings.IncludePrivateStream = true;
    const Bytes with_header = Pes(kPrivateStream1, 1, Join({Hex("83 07 00 04"), Filler(12000)}));
    // Later pieces repeat the sub-stream id 83, but with the frame count and the pointer set to
    // zero.
    ExpectPiecesOf(with_header, Feed(with_header), Hex("80 00 00 83 00 00 00"));

    // A payload that opens with 0B 77 has no sub-stream header. Later pieces then begin with 81 or
    // 83 as plain data, which must not be taken for an id.
    for (const uint8_t audio_data : {0x81, 0x83}) {
        const Bytes raw = Pes(kPrivateStream1, 1, Join({Hex("0B 77"), Bytes(12000, audio_data)}));
        ExpectPiecesOf(raw, Feed(raw));
    }
}

TEST_F(PesRepackerTest, EveryAc3PieceCountsItsFramesAndPointsAtTheFirst) {
    settings.IncludePrivateStream = true;
    // At 44.1 kHz frames of 834 and 836 bytes take turns.
    const Bytes two_frames = Join({Hex("0B 77 00 00 54"), Filler(829), Hex("0B 77 00 00 55"), Filler(831)});
    Bytes frames;
    for (int i = 0; i < 8; ++i)
        frames = Join({frames, two_frames});

    // The second piece begins inside a frame, at a frame, and inside a frame's header.
    for (const uint16_t lead : {0, 738, 737, 733}) {
        // The pointer counts from its own last byte, so 1 means the byte right behind this
        // four-byte header. The frame count goes in as zero and has to be filled in by the
        // repacker.
        const Bytes sub_stream_header = {0x81, 0, static_cast<uint8_t>((lead + 1) >> 8),
                                         static_cast<uint8_t>(lead + 1)};
        const Bytes data = Join({Filler(lead), frames});
        const Packets pieces =
            FeedAndClose(Unbounded(Pes(kPrivateStream1, 1, Join({sub_stream_header, data}))));
        ASSERT_EQ(pieces.size(), 4);
        Bytes rejoined;
        for (const Bytes& piece : pieces) {
            const Bytes payload = Slice(piece, 9 + piece[8]);
            const size_t first_frame = 3 + (payload[2] << 8 | payload[3]);
            EXPECT_EQ(payload[0], 0x81);
            EXPECT_EQ(Slice(payload, first_frame, 2), Hex("0B 77")) << lead;
            // A larger offset would mean that a frame had been skipped, as none is longer than 836
            // bytes.
            EXPECT_LT(first_frame, 4 + 836) << lead;
            // A frame counts where its first byte lies. With a lead of 737 the first piece holds
            // one byte of its fifth frame: (4082 - 741) / 834 + 1 = 5.
            EXPECT_EQ(payload[1], (payload.size() - first_frame) / 834 + 1) << lead;
            rejoined = Join({rejoined, Slice(payload, 4)});
        }
        EXPECT_EQ(rejoined, data);
    }
}

/// At least `size` bytes of frames, whose sizes take turns where the two codes of a bit rate differ.
Bytes Ac3Frames(uint8_t codes, size_t size) {
    Bytes frames;
    // The lowest bit tells the two size codes of one bit rate apart, so flipping it keeps the
    // rate.
    for (; frames.size() < size; codes ^= 1) {
        const Bytes header = {0x0B, 0x77, 0, 0, codes, 0x40};
        aframe_info_s info;
        EXPECT_TRUE(ParseAc3Header(header, info));
        frames = Join({frames, header, Filler(info.frame_bytes - header.size())});
    }
    return frames;
}

TEST_F(PesRepackerTest, BareAc3OfEveryRateIsCutBetweenFrames) {
    settings.IncludePrivateStream = true;
    for (const uint8_t sample_rate_code : {0x00, 0x40, 0x80}) {
        for (uint8_t size_code = 0; size_code < 38; size_code += 2) {
            // 4083 bytes behind a 14-byte header are the least that no longer fit into one packet
            // of 4096.
            for (const size_t size : {4083, 4700, 9000, 20000}) {
                SCOPED_TRACE(testing::Message() << (sample_rate_code | size_code) << " " << size);
                const Bytes pes = Pes(kPrivateStream1, 1, Ac3Frames(sample_rate_code | size_code, size));
                for (const Packets& pieces : {Feed(pes), Feed(pes, 1), FeedAndClose(Unbounded(pes))}) {
                    ExpectPiecesOf(pes, pieces);
                    for (const Bytes& piece : pieces)
                        ASSERT_EQ(Slice(piece, 9 + piece[8], 2), Hex("0B 77"));
                }
            }
        }
    }
}

TEST_F(PesRepackerTest, Ac3ThatFitsOrCannotBeFollowedIsCutLikeAnyOtherPayload) {
    settings.IncludePrivateStream = true;
    const Bytes frames = Ac3Frames(0x14, 12000);  // of 768 bytes
    // After the loss the third frame starts at 1352 instead of 1536, so the size of the second no
    // longer leads to a sync word.
    const std::pair<const char*, Bytes> cases[] = {
        {"fills a packet and ends inside a frame", Slice(frames, 0, 4096 - 14)},
        {"a reserved size code", Join({Hex("0B 77 00 00 34"), Filler(5000)})},
        {"bytes lost in the second frame", Join({Slice(frames, 0, 1000), Slice(frames, 1184, 4000)})},
        {"only the second piece begins with a frame", Join({Filler(4096 - 14), frames})},
    };
    for (const auto& [name, payload] : cases) {
        const Bytes pes = Pes(kPrivateStream1, 1, payload);
        const Packets pieces = Feed(pes);
        ExpectPiecesOf(pes, pieces);
        // The same payload under an audio id serves as the yardstick for cutting without regard to
        // frames.
        EXPECT_EQ(SizesOf(pieces), SizesOf(Feed(Pes(kAudioId, 1, payload)))) << name;
    }
}

}  // namespace
}  // namespace vantrel::test
