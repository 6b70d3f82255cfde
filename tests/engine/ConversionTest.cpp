/*
 * Converts whole transport stream files with StreamEngine and checks the result code, the output
 * and the progress counters. Convert writes the stream to disk, opens it and runs ConvertInput,
 * which leaves the output in `converted`. The engine calls `pump` between reads, and tests use
 * that hook to stop the work, or to close a file, at an exact block. Settings and `pump` stay as a
 * test left them, so later conversions in the same test still feel them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/StreamEngine.h"
#include "tests/engine/TestStreams.h"

namespace vantrel::test {
namespace {

using enum ConversionResult;
using Packets = std::vector<Bytes>;

// The engine reads 1000 packets of 188 bytes at a time, and BytesRead grows in these steps.
constexpr int64_t kBlockSize = 188000;

/// A little over five blocks.
Bytes LongStream() {
    // The filler alone fills 5000 packets, which is five blocks. The PES header and the opening
    // packets push the stream into a sixth.
    return Join(
        {OpeningPackets(), Packetise(kVideoPid, Unbounded(Pes(kVideoId, 93600, Filler(5000 * 184))))});
}

class ConversionTest : public testing::Test {
protected:
    void Open(const Bytes& stream) {
        // The old input is closed first so that its file can be written again.
        input.Close();
        WriteBytes(input_path, stream);
        input = File::OpenForReading(input_path);
    }

    /// Converts the open input and leaves the output in `converted`.
    ConversionResult ConvertInput(uint16_t audio_pid = 0, uint16_t video_pid = 0) {
        output = File::Create(output_path);
        // PIDs of 0 make the engine search for them. Some tests call this repeatedly on the same
        // open input, so the conversion has to begin at the start of the file wherever the last
        // one left off.
        const ConversionResult result = engine.ConvertTsFile(input, output, audio_pid, video_pid);
        output.Close();
        converted = ReadBytes(output_path);
        return result;
    }

    ConversionResult Convert(const Bytes& stream, uint16_t audio_pid = 0, uint16_t video_pid = 0) {
        Open(stream);
        return ConvertInput(audio_pid, video_pid);
    }

    /// The PES packets that `packets` give in a conversion whose streams have started.
    Packets ConvertAfterOpening(const Bytes& packets) {
        EXPECT_EQ(Convert(Join({OpeningPackets(), packets})), Complete);
        const Packets all = PesPacketsOf(converted);
        // The opening gives one video and one audio PES, which are skipped. The size check keeps
        // begin() + 2 inside the vector when a conversion wrote less.
        return all.size() < 2 ? Packets() : Packets(all.begin() + 2, all.end());
    }

    // The action runs inside the engine's call to `pump`, as soon as BytesRead stands at exactly
    // `count` blocks. It can run again if the engine asks twice at that point, so it must bear
    // repeating.
    void AfterBlocks(int64_t count, const std::function<void()>& action) {
        pump = [this, count, action] {
            if (engine.BytesRead == count * kBlockSize)
                action();
            return false;
        };
    }

    const std::filesystem::path folder = FreshTestFolder();
    const std::filesystem::path input_path = folder / "in.ts";
    const std::filesystem::path output_path = folder / "out.mpg";
    File input;
    File output;
    Bytes converted;
    std::function<bool()> pump = [] { return false; };
    // The lambda looks `pump` up at each call, so a test may replace it after the engine has been
    // built.
    StreamEngine engine{[this] { return pump(); }};
};

TEST_F(ConversionTest, BothPacketSizesGiveTheSameOutputAndLoseOnlyACutOffPacket) {
    const Bytes stream = LongStream();
    ASSERT_EQ(Convert(stream), Complete);
    const Bytes expected = converted;
    EXPECT_GT(expected.size(), 5000 * 184);

    const Bytes cut_off = Join({stream, Slice(OpeningPackets(), 0, 100)});
    EXPECT_EQ(Convert(cut_off), Complete);
    EXPECT_EQ(converted, expected);

    EXPECT_EQ(Convert(WithPrefixes(cut_off)), Complete);
    EXPECT_EQ(converted, expected);
    // BytesRead counts 188 bytes for each whole packet, without prefixes and without the cut-off
    // tail. InputSize is the size of the file as it lies on disk, so the two differ here.
    EXPECT_EQ(engine.BytesRead, std::ssize(stream));
    EXPECT_EQ(engine.InputSize, std::ssize(WithPrefixes(cut_off)));
    EXPECT_EQ(engine.CurrentVideoPid, kVideoPid);
    EXPECT_EQ(engine.CurrentAudioPid, kAudioPid);
}

TEST_F(ConversionTest, SaysWhyThereIsNoOutput) {
    const Bytes video_only = Packetise(kVideoPid, Pes(kVideoId, 1, Join({SequenceHeader(), Filler(3000)})));
    Bytes tenth_sync_lost = video_only;
    // Offset 9 * 188 = 1692 is the sync byte of the tenth packet, so nine good packets in a row
    // don't make a transport stream.
    tenth_sync_lost[9 * 188] = 0;

    EXPECT_EQ(Convert({}), EmptyInput);
    EXPECT_EQ(Convert(tenth_sync_lost), UnrecognisedInput);
    // An input too short to hold one packet counts as one without PIDs, not as unrecognised.
    EXPECT_EQ(Convert(Filler(100)), PidsNotFound);
    EXPECT_EQ(Convert(video_only), PidsNotFound);
    // A given video PID passes the check that stopped the line above, but with CheckPts on the
    // video still waits for audio, which never comes.
    EXPECT_EQ(Convert(video_only, 0, kVideoPid), NothingWritten);
    EXPECT_EQ(converted, Bytes());

    // A pack header alone is not a conversion.
    const Bytes no_video_stamp = Packetise(kVideoPid, Pes(kVideoId, {}, SequenceHeader()));
    // The audio lets the pack header out, but a picture without a time stamp can't start the
    // video.
    EXPECT_EQ(Convert(Join({Slice(OpeningPackets(), 0, 188), no_video_stamp})), NothingWritten);
    EXPECT_EQ(converted.size(), 32);
}

TEST_F(ConversionTest, AStreamThatWasThereAndIsLeftOutIsNoSuccess) {
    const Bytes picture = Pes(kVideoId, 90000, SequenceHeader());
    const Bytes sound = Pes(kAudioId, 90000, AudioHeader());
    // In each case but the last, one stream is on its PID and yet gives nothing, which must show
    // in the result. Padding, id 0xBE, is no audio, so its absence from the output is no loss.
    const struct {
        const char* name;
        bool check_pts;
        Bytes video, audio;
        ConversionResult result;
    } cases[] = {
        {"never in step", true, picture, Pes(kAudioId, 1, AudioHeader()), NoAudioWritten},
        {"no time stamps", true, picture, Pes(kAudioId, {}, AudioHeader()), NoAudioWritten},
        {"MPEG-1 packets", false, picture, Join({Hex("00 00 01 C0 00 05 0F"), AudioHeader()}),
         NoAudioWritten},
        {"private stream not asked for", false, picture, Pes(0xBD, 90000, Filler(9)), NoAudioWritten},
        {"no sequence header", false, Pes(kVideoId, 90000, Filler(30)), sound, NoVideoWritten},
        {"only padding on the audio PID", false, picture, Pes(0xBE, {}, Filler(9)), Complete},
    };
    for (const auto& [name, check_pts, video, audio, result] : cases) {
        engine.CheckPts = check_pts;
        const Bytes packets = Join({Packetise(kAudioPid, audio), Packetise(kVideoPid, video)});
        EXPECT_EQ(Convert(Join({packets, packets}), kAudioPid, kVideoPid), result) << name;
        // The packets went in twice, so the surviving stream has to come out twice and nothing
        // else with it.
        EXPECT_EQ(PesPacketsOf(converted), Packets(2, result == NoVideoWritten ? audio : video)) << name;
    }
}

TEST_F(ConversionTest, AMissingByteIsNoSuccessButWipedPacketsAre) {
    for (Bytes stream : {LongStream(), WithPrefixes(LongStream())}) {
        // The zeros run from 183000 to 193000, across the first block boundary. The packets after
        // them still lie where they should, so the conversion can go on.
        std::fill_n(stream.begin() + kBlockSize - 5000, 10000, 0);
        EXPECT_EQ(Convert(stream), Complete);
        // One byte less moves each later packet off its place, and no sync byte is found where one
        // is due.
        stream.erase(stream.begin() + 3 * kBlockSize);
        EXPECT_EQ(Convert(stream), LostAlignment);
        EXPECT_GT(converted.size(), 2 * kBlockSize);
    }
}

TEST_F(ConversionTest, AStopKeepsOnlyTheBuffersAlreadyWritten) {
    ASSERT_EQ(Convert(LongStream()), Complete);
    const Bytes whole = converted;

    AfterBlocks(2, [&] { engine.StopRequested = true; });
    EXPECT_EQ(ConvertInput(), Stopped);
    EXPECT_EQ(engine.BytesRead, 2 * kBlockSize);
    // The division rounds 45.9 down to 45, so with the two opening packets 47 are expected.
    EXPECT_EQ(PesPacketsOf(converted).size(), 2 + kBlockSize / 4096);
    EXPECT_EQ(converted, Slice(whole, 0, converted.size()));

    uint16_t video_pid = 0;
    uint16_t audio_pid = 0;
    // The search for PIDs obeys a stop request too.
    EXPECT_EQ(engine.FindPidsInFile(input, video_pid, audio_pid), Stopped);
}

TEST_F(ConversionTest, AFailedReadIsNotTheEndOfTheFile) {
    // The read after the second block fails on the closed file. Taking that for the end of the
    // input would report a shortened output as complete.
    AfterBlocks(2, [&] { input.Close(); });
    EXPECT_EQ(Convert(LongStream()), ReadFailed);
    EXPECT_EQ(Convert(WithPrefixes(LongStream())), ReadFailed);
    // The pump of the run before has closed the input, so here the work fails from the beginning.
    EXPECT_EQ(ConvertInput(), ReadFailed);
}

TEST_F(ConversionTest, AFailedWriteEndsTheWork) {
    AfterBlocks(2, [&] { output.Close(); });
    EXPECT_EQ(Convert(LongStream()), WriteFailed);
    // One more block is read before the failed write ends the work.
    EXPECT_EQ(engine.BytesRead, 3 * kBlockSize);

    // Here the only write is the last one.
    AfterBlocks(0, [&] { output.Close(); });
    // With a count of 0 the output is closed while BytesRead is still 0.
    EXPECT_EQ(Convert(OpeningPackets()), WriteFailed);
}

TEST_F(ConversionTest, AnIdleQueueIsAskedOncePerBlockAndABusyOneIsServed) {
    Open(LongStream());
    // Five full blocks, the remainder, and the read that finds the end.
    const int reads = 7;
    // An empty queue costs one call per read, 7 in all. Fifty waiting messages add 50 calls, which
    // makes 57. An endless queue is cut off after 1000 calls per read, so that messages can't
    // stall the conversion: 7 * 1000.
    for (const auto& [queued, most] : {std::pair(0, reads), {50, reads + 50}, {1'000'000, reads * 1000}}) {
        int calls = 0;
        pump = [&calls, queued = queued] { return ++calls <= queued; };
        // Both PIDs are given, because a search would add reads and calls to the count.
        EXPECT_EQ(ConvertInput(kAudioPid, kVideoPid), Complete);
        EXPECT_EQ(calls, most);
    }
}

TEST_F(ConversionTest, SearchesBeyondTheFirstBlockForAPid) {
    const Bytes picture = Pes(kVideoId, 9000, SequenceHeader());
    const Bytes sound = Pes(kAudioId, 9000, AudioHeader());
    Open(Join(
        {Packetise(kVideoPid, picture), Packetise(0x1FFF, Filler(1500 * 184)), Packetise(0x1100, sound)}));

    uint16_t video_pid = 0;
    uint16_t audio_pid = 0;
    // The sound lies behind 1500 null packets, and so in the second block.
    EXPECT_EQ(engine.FindPidsInFile(input, video_pid, audio_pid), Complete);
    EXPECT_EQ(std::pair(video_pid, audio_pid), std::pair(kVideoPid, uint16_t{0x1100}));

    // With CheckPts on, the picture would be dropped, because it comes before any audio has been
    // seen.
    engine.CheckPts = false;
    EXPECT_EQ(ConvertInput(0, kVideoPid), Complete);
    EXPECT_EQ(PesPacketsOf(converted), Packets({picture, sound}));
    EXPECT_EQ(engine.CurrentAudioPid, 0);
}

TEST_F(ConversionTest, AMissingPidDoesNotMatchTheProgramAssociationTable) {
    // Program 1 on PID 0x100 reads as a video start code.
    const Bytes table = Join({Hex("00 00 B0 0D 00 01 C1 00 00 00 01 E1 00 00 80 00 00"), SequenceHeader()});
    const Bytes sound = Pes(kAudioId, 9000, AudioHeader());
    engine.CheckPts = false;
    // The unknown video PID is 0, which is also the PID of the table. The table holds 00 00 01 E1
    // with a sequence header behind it, so if 0 were matched it would come out as video.
    EXPECT_EQ(Convert(Join({Packetise(0, table), Packetise(kAudioPid, sound)}), kAudioPid, 0), Complete);
    EXPECT_EQ(PesPacketsOf(converted), Packets({sound}));
}

TEST_F(ConversionTest, TheEndOfTheInputReleasesVideoThenAudio) {
    const Bytes sound = Pes(kAudioId, 93600, Filler(200));
    const Bytes picture = Pes(kVideoId, 93600, Filler(300));
    // The sound claims more bytes than it has and the picture has no stated length, so neither
    // ends by itself. Both come out with their true lengths, the video first although the audio
    // arrived first.
    EXPECT_EQ(ConvertAfterOpening(Join({Packetise(kAudioPid, WithLengthField(sound, 999)),
                                        Packetise(kVideoPid, Unbounded(picture))})),
              Packets({picture, sound}));
}

TEST_F(ConversionTest, ALostPacketDamagesOnlyItsOwnPes) {
    const Bytes damaged = Pes(kAudioId, 92000, Filler(500));
    const Bytes intact = Pes(kAudioId, 94000, Filler(600));
    const Bytes packets = Packetise(kAudioPid, damaged);
    // The damaged PES has 14 + 500 = 514 bytes, and its length field counts the 508 after the
    // first six. The lost packet carried 184 of them, so the repaired field says 324.
    const Bytes remains = WithLengthField(Join({Slice(damaged, 0, 184), Slice(damaged, 2 * 184)}), 508 - 184);
    EXPECT_EQ(ConvertAfterOpening(
                  Join({Slice(packets, 0, 188), Slice(packets, 2 * 188), Packetise(kAudioPid, intact)})),
              Packets({remains, intact}));
}

TEST_F(ConversionTest, ReadsPastFourGibibytes) {
    const Bytes stream = LongStream();
    ASSERT_EQ(Convert(stream), Complete);
    const Bytes expected = converted;

    // The same stream with a hole in the middle, which reads as packets without payload.
    constexpr int64_t kHole = 23000 * kBlockSize;
    // The hole has 4,324,000,000 bytes, more than the 4,294,967,296 that 32 bits can count. It is
    // a whole number of blocks, so the tail stays aligned to packets.
    const Bytes tail = Slice(stream, kBlockSize);
    input.Close();
    WriteBytes(input_path, Slice(stream, 0, kBlockSize));
    // Opening with ios::in as well keeps the existing contents, and writing beyond the end leaves
    // a gap that reads as zeros.
    std::ofstream(input_path, std::ios::binary | std::ios::in)
        .seekp(kBlockSize + kHole)
        .write(reinterpret_cast<const char*>(tail.data()), std::ssize(tail));
    input = File::OpenForReading(input_path);

    EXPECT_EQ(ConvertInput(), Complete);
    EXPECT_EQ(converted, expected);
    EXPECT_EQ(engine.InputSize, kHole + std::ssize(stream));
    // These are plain 188-byte packets without a broken tail, so both counters agree.
    EXPECT_EQ(engine.BytesRead, engine.InputSize);
    input.Close();
    // Its nominal size is over four gigabytes, which may take real disk space where holes are not
    // supported.
    std::filesystem::remove(input_path);
}

}  // namespace
}  // namespace vantrel::test
