/*
 * Sends single PES packets through a repacker into the Multiplexer and compares the blocks it
 * writes, in order, with the expected ones. The two repackers, one for audio and one for video,
 * share one multiplexer, whose output callback collects blocks in `written`; Send empties that
 * list, so each expectation covers one packet alone. Settings are read from the shared `settings`,
 * and Restart must return all three objects to their start before a new case.
 */
#include "engine/Multiplexer.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/PackHeader.h"
#include "engine/PesRepacker.h"
#include "engine/StreamId.h"
#include "tests/engine/TestStreams.h"

namespace vantrel::test {
namespace {

using Blocks = std::vector<Bytes>;

// Pack headers give rates in units of 50 bytes, or 400 bits, per second, so 20,000,000 becomes
// 50000 and 256,000 becomes 640.
constexpr int32_t kVideoRate = 20'000'000 / 400;
constexpr int32_t kAudioRate = 256'000 / 400;
constexpr int32_t kBothRates = kVideoRate + kAudioRate;

/// The pack header before a packet with this PTS.
Bytes Pack(int64_t pts, int32_t rate = kBothRates, uint8_t audio_id = 0) {
    // The clock in the header runs 3600 ticks, 40 ms, ahead of the packet. The modulus is added
    // first so that early stamps wrap instead of turning negative: a PTS of 100 gives kPtsModulus
    // - 3500.
    const ps_packet_ header =
        MakePackHeader((pts + kPtsModulus - 3600) % kPtsModulus, rate, audio_id, kVideoId);
    return {header.Bytes().begin(), header.Bytes().end()};
}

Bytes Audio(int64_t pts, const Bytes& payload = AudioHeader()) {
    return Pes(kAudioId, pts, payload);
}

Bytes Video(int64_t pts, const Bytes& payload = SequenceHeader()) {
    return Pes(kVideoId, pts, payload);
}

class MultiplexerTest : public testing::Test {
protected:
    MultiplexerTest() { Restart(); }

    void Restart() {
        // The multiplexer and both repackers carry state from packet to packet, so restarting one
        // alone would let the case before leak into the next.
        multiplexer.MuxRestart(true);
        audio.RearmRepacker();
        video.RearmRepacker();
    }

    /// Returns what the PES made the multiplexer write.
    Blocks Send(const Bytes& pes) {
        (IsVideoId(pes[3]) ? video : audio).FeedRepacker(pes);
        // The exchange also empties the list, so the next Send starts from nothing.
        return std::exchange(written, {});
    }

    /// First and last video, first and last audio.
    std::vector<int64_t> Stamps() const {
        const StreamSnapshot now = info.Snapshot();
        return {now.FirstVideoPts, now.LastVideoPts, now.FirstAudioPts, now.LastAudioPts};
    }

    EngineSettings settings;
    StreamInfo info;
    Blocks written;
    // The span is only a view, so the block is copied before the callback returns.
    Multiplexer multiplexer{settings, info, [this](std::span<const uint8_t> block) {
                                written.emplace_back(block.begin(), block.end());
                            }};
    PesRepacker audio{settings, [this](ipack_s& packet) { multiplexer.WriteProgramStreamPacket(packet); }};
    // The copy takes over the callback as well, so both repackers feed the same multiplexer.
    PesRepacker video = audio;
};

TEST_F(MultiplexerTest, VideoStartsAtASequenceHeaderAndAudioInStepWithIt) {
    // Also where the clock needs its 33rd bit, where it wraps, and where the first picture has the stamp 0.
    for (const int64_t start :
         {int64_t{90000}, int64_t{5} << 30, int64_t{100}, int64_t{0}, kPtsModulus - 1}) {
        SCOPED_TRACE(start);
        // Wrapping here lets the same offsets serve a start next to either end of the clock.
        const auto at = [start](int64_t ticks) { return WrapPts(start + ticks); };
        Restart();
        // No audio has been seen yet, so this picture is dropped, but its header already tells the
        // video rate.
        EXPECT_EQ(Send(Video(at(-9000))), Blocks());
        EXPECT_EQ(Send(Audio(at(-8000))), Blocks());
        EXPECT_EQ(Stamps(), std::vector<int64_t>(4, 0));
        // Both rates are known now, so the pack header goes out, while the video itself waits for
        // a sequence header.
        EXPECT_EQ(Send(Video(at(-7000), Filler(30))), Blocks({Pack(at(-7000), kBothRates, kAudioId)}));
        // A sequence header without a time stamp can't start the video, as the audio would have
        // nothing to be measured against.
        EXPECT_EQ(Send(Pes(kVideoId, {}, SequenceHeader())), Blocks());
        EXPECT_EQ(Send(Audio(at(1))), Blocks());
        EXPECT_FALSE(multiplexer.Written().Any());

        EXPECT_EQ(Send(Video(at(0))), Blocks({Video(at(0))}));
        // Audio may start when it is less than 3600 ticks before the first picture. Exactly 3600
        // is still too early, and 3599 is enough.
        EXPECT_EQ(Send(Audio(at(-3600))), Blocks());
        // In time but without an audio header, this packet brings out its pack header and no
        // sound.
        EXPECT_EQ(Send(Audio(at(-3599), Filler(30))), Blocks({Pack(at(-3599))}));
        EXPECT_EQ(Send(Audio(at(50))), Blocks({Pack(at(50)), Audio(at(50))}));
        EXPECT_EQ(Send(Audio(at(60))), Blocks({Pack(at(60)), Audio(at(60))}));
        EXPECT_EQ(Send(Video(at(70))), Blocks({Video(at(70))}));
        const Bytes zero_first = Video(at(80), Join({{0}, SequenceHeader()}));
        EXPECT_EQ(Send(zero_first), Blocks({Pack(at(80)), zero_first}));
        // The first stamps are those of the packets that started each stream; what was held back
        // leaves no trace.
        EXPECT_EQ(Stamps(), std::vector({at(0), at(80), at(50), at(60)}));
    }
}

TEST_F(MultiplexerTest, HeldBackAudioFollowsAVideoClockThatStartsAgain) {
    constexpr int64_t kHour = 3600 * kPtsTicksPerSecond;
    const struct {
        int64_t first, next, awaited;
    } cases[] = {
        {kHour, 9000, 9000},
        {kHour, kHour - 90001, kHour - 90001},
        {9000, kPtsModulus - kHour, kPtsModulus - kHour},
        {kHour, kHour - 90000, kHour},                   // reordered
        {1000, kPtsModulus - 5000, 1000},                // reordered across the wrap
        {kPtsModulus - 1000, 5000, kPtsModulus - 1000},  // wrapped
    };
    // `awaited` is the picture that the audio must catch up with. A step back of up to 90000
    // ticks, one second, is taken for reordered pictures and changes nothing; 90001 means that the
    // clock has started again. Steps are measured across the wrap, so 1000 followed by kPtsModulus
    // - 5000 is a step back of only 6000.
    for (const auto& [first, next, awaited] : cases) {
        SCOPED_TRACE(next);
        Restart();
        Send(Audio(first));
        Send(Video(first));
        Send(Video(next, Filler(30)));
        EXPECT_EQ(Send(Audio(WrapPts(awaited - 3600))), Blocks());
        EXPECT_EQ(Send(Audio(awaited)), Blocks({Pack(awaited), Audio(awaited)}));
        // A jump of an hour would have moved the first stamp before, but the audio has started by
        // now.
        Send(Video(WrapPts(awaited - kHour)));
        EXPECT_EQ(info.Snapshot().FirstVideoPts, awaited) << "settled once the audio has started";
    }
}

TEST_F(MultiplexerTest, TrimToSyncCutsOnlyThePacketThatStartsAStream) {
    const Bytes late_video = Video(9000, Join({Filler(50), SequenceHeader()}));
    const Bytes late_audio = Audio(9000, Join({Filler(100), AudioHeader()}));
    for (const bool trim : {true, false}) {
        settings.TrimToSync = trim;
        Restart();
        // This audio is held back, but its header supplies the rate for the pack header below.
        Send(late_audio);
        EXPECT_EQ(Send(late_video),
                  Blocks({Pack(9000, kBothRates, kAudioId), trim ? Video(9000) : late_video}));
        // Trimming takes the 100 filler bytes off the packet that starts the audio. The same
        // packet passes whole two lines further on, because cutting there would lose sound from a
        // running stream.
        EXPECT_EQ(Send(late_audio), Blocks({Pack(9000), trim ? Audio(9000) : late_audio}));
        EXPECT_EQ(Send(late_video), Blocks({late_video}));
        EXPECT_EQ(Send(late_audio), Blocks({Pack(9000), late_audio}));
    }
}

TEST_F(MultiplexerTest, WithoutCheckPtsEachStreamStartsAtItsFirstHeader) {
    settings.CheckPts = false;
    Restart();
    EXPECT_EQ(Send(Audio(4000, Filler(9))), Blocks());
    // No video header has been seen, so the rate is the audio's alone and no stream is named yet.
    EXPECT_EQ(Send(Audio(5000)), Blocks({Pack(5000, kAudioRate), Audio(5000)}));
    EXPECT_EQ(Send(Video(80000, Filler(30))), Blocks());
    EXPECT_EQ(Send(Video(90000)), Blocks({Video(90000)}));
    // With both streams known, this pack header carries the full rate and names the audio.
    EXPECT_EQ(Send(Audio(6000)), Blocks({Pack(6000, kBothRates, kAudioId), Audio(6000)}));
    // The video's first stamp, 80000, comes from a packet that was not written, while the audio
    // packet at 4000 leaves no stamp.
    EXPECT_EQ(Stamps(), std::vector<int64_t>({80000, 90000, 5000, 6000}));
}

TEST_F(MultiplexerTest, AudioWithoutABitRateStillLetsTheOutputStart) {
    settings.TrimToSync = true;
    for (const char* header : {"FF F9 4C 80", "FF F1 4C 80", "FF F0 4C 80"}) {
        const Bytes aac = Audio(9000, Join({Hex(header), AudioHeader()}));  // the second is there by chance
        Send(aac);
        // The rate must be the video's alone. The bytes behind the AAC header look like MPEG audio
        // at 256,000, and using them would add a false 640.
        EXPECT_EQ(Send(Video(9000)), Blocks({Pack(9000, kVideoRate, kAudioId), Video(9000)})) << header;
        // TrimToSync is on, yet nothing may be cut, because the sync is at the very start of the
        // payload.
        EXPECT_EQ(Send(aac), Blocks({Pack(9000, kVideoRate), aac})) << header;
        Restart();
    }

    settings.IncludePrivateStream = true;
    const Bytes ac3 = Pes(kPrivateStream1, 1, Hex("0B 77 00 00 18 40"));
    EXPECT_EQ(Send(ac3), Blocks());
    EXPECT_EQ(Send(Video(9000)), Blocks({Pack(9000, kVideoRate), Video(9000)}));
    // Private audio is written even though its stamp of 1 lies far before the picture at 9000.
    EXPECT_EQ(Send(ac3), Blocks({ac3}));
    // This goes back 909,000 ticks, about ten seconds, which would count as a new clock if audio
    // were being held back.
    Send(Video(kPtsModulus - 900'000));
    EXPECT_EQ(info.Snapshot().FirstVideoPts, 9000) << "this audio was never held back";
}

TEST_F(MultiplexerTest, Ac3ThatIsCutIsNamedInTheSystemHeader) {
    settings.IncludePrivateStream = true;
    // Size code 0x24 stands for 1280 words, or 2560 bytes, which the six header bytes and the
    // filler make up exactly.
    const Bytes frame = Join({Hex("0B 77 00 00 24 40"), Filler(2560 - 6)});
    Send(Pes(kPrivateStream1, 1, Join({frame, frame})));
    // Two whole frames make a PES of over 5120 bytes. The pack header now names the private
    // stream, which it did not do for the six-byte payload in the test before.
    EXPECT_EQ(Send(Video(9000)), Blocks({Pack(9000, kVideoRate, kPrivateStream1), Video(9000)}));
}

TEST_F(MultiplexerTest, Mpeg1PacketsAreIgnored) {
    settings.CheckPts = false;
    Restart();
    // The byte after the length field is 0F, whose top bits are not the 10 that marks an MPEG-2
    // PES header. With CheckPts off, a valid packet with this audio header would have started the
    // output at once.
    EXPECT_EQ(Send(Join({Hex("00 00 01 C0 00 07 0F 00 00"), AudioHeader()})), Blocks());
    EXPECT_EQ(info.Snapshot().LastAudioInfo.header_offset, 0);
}

}  // namespace
}  // namespace vantrel::test
