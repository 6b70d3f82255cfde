/*
 * Drives the capture side of StreamEngine, where packets arrive in buffers and each call writes or
 * analyses what it can. The fixture keeps one engine, one file and the PIDs found so far across
 * calls, as a running capture does. StartRecording has to come before the first packets of a
 * recording, and StopRecording closes the file before reading it back.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/StreamEngine.h"
#include "tests/engine/TestStreams.h"

namespace vantrel::test {
namespace {

class CaptureTest : public testing::Test {
protected:
    // Zero PIDs make the engine look for them again, and CaptureRestart makes the next delivery
    // begin afresh instead of carrying on the recording before.
    void StartRecording() {
        file.Close();
        file = File::Create(path);
        audio_pid = video_pid = 0;
        engine.CaptureRestart = true;
    }

    Bytes StopRecording() {
        file.Close();
        return ReadBytes(path);
    }

    // The engine fills in the PIDs it finds, so they stay known for the next buffer. A null
    // `program_stream` means analysis without output.
    bool Deliver(const Bytes& packets, File* program_stream) {
        return engine.ProcessCapturedPackets(packets, audio_pid, video_pid, program_stream);
    }

    const std::filesystem::path path = FreshTestFolder() / "out.mpg";
    File file;
    uint16_t audio_pid = 0;
    uint16_t video_pid = 0;
    StreamEngine engine{[] {
        ADD_FAILURE() << "the streaming thread has no messages to pump";
        return false;
    }};
};

TEST_F(CaptureTest, WritesWhatAConversionWritesExceptTheOpenEnd) {
    // A copy: an input is opened unshared, and other test programs are reading the tape.
    const Bytes stream = ReadBytes(Tape("mp2-188"));
    const std::filesystem::path input = path.parent_path() / "in.ts";
    WriteBytes(input, stream);
    File tape = File::OpenForReading(input);
    StartRecording();
    // This conversion needs an engine of its own, because the pump of the fixture's engine fails
    // the test when called.
    ASSERT_EQ(StreamEngine([] { return false; }).ConvertTsFile(tape, file, 0, 0), ConversionResult::Complete);
    tape.Close();
    const Bytes converted = StopRecording();

    // One engine throughout: nothing of a recording may reach the next one.
    for (const size_t buffer_size : {size_t{188}, size_t{188 * 160}, stream.size()}) {
        StartRecording();
        for (size_t at = 0; at < stream.size(); at += buffer_size)
            ASSERT_TRUE(Deliver(Slice(stream, at, buffer_size), &file));
        const Bytes recorded = StopRecording();
        EXPECT_EQ(recorded, Slice(converted, 0, recorded.size())) << buffer_size;
        // A conversion releases the last unfinished PES at the end of its input. A capture can't
        // know that the end has come, so it is one packet short.
        EXPECT_EQ(PesPacketsOf(recorded).size() + 1, PesPacketsOf(converted).size()) << buffer_size;
    }
}

TEST_F(CaptureTest, EachCallWritesItsOwnOutputOrReportsTheFailure) {
    StartRecording();
    ASSERT_TRUE(Deliver(OpeningPackets(), &file));
    // The first pack header with its system header takes 32 bytes, the video PES 31, the second
    // pack header 14 and the audio PES 18, which makes 95.
    EXPECT_EQ(file.Size(), 32 + 31 + 14 + 18);

    // Writing to a closed file must fail in this very call, and a new recording must work again
    // afterwards.
    file.Close();
    EXPECT_FALSE(Deliver(OpeningPackets(), &file));
    StartRecording();
    EXPECT_TRUE(Deliver(OpeningPackets(), &file));
}

TEST_F(CaptureTest, WithoutAFileItStillAnalysesAndDoesNotHoldAudioBack) {
    ASSERT_TRUE(Deliver(OpeningPackets(), nullptr));
    ASSERT_TRUE(Deliver(OpeningPackets(99000), nullptr));
    StreamSnapshot now = engine.Info.Snapshot();
    EXPECT_EQ(std::pair(video_pid, audio_pid), std::pair(kVideoPid, kAudioPid));
    EXPECT_EQ(std::tie(now.FirstVideoPts, now.LastVideoPts, now.FirstAudioPts, now.LastAudioPts),
              std::tuple(90000, 99000, 90000, 99000));
    EXPECT_EQ(std::tie(now.LastVideoInfo.header_offset, now.LastAudioInfo.header_offset), std::tuple(-1, -1));

    // The audio is a second early, and only the second call brings the video's PID.
    StartRecording();
    // The first packet of the opening carries the audio and the second the video. Audio at 1000 is
    // 90000 ticks, one second, before the picture at 91000; with a file it would be held back.
    const Bytes early_audio = Slice(OpeningPackets(1000), 0, 188);
    ASSERT_TRUE(Deliver(early_audio, nullptr));
    ASSERT_TRUE(Deliver(Join({Slice(OpeningPackets(91000), 188, 188), early_audio}), nullptr));
    engine.Info.MarkStale();
    now = engine.Info.Snapshot();
    EXPECT_EQ(std::tie(now.FirstVideoPts, now.FirstAudioPts), std::tuple(91000, 1000));
    EXPECT_EQ(std::tie(now.LastVideoInfo.header_offset, now.LastAudioInfo.header_offset), std::tuple(0, 0));
    EXPECT_EQ(std::tie(now.LastVideoInfo.width, now.LastAudioInfo.sample_rate), std::tuple(720, 48000));
}

// Chiefly for the thread sanitiser.
TEST_F(CaptureTest, TheMainThreadMayWatchAndChangeSettingsMeanwhile) {
    // One bit in each 32-bit half shows a torn read: half of the value would be 1 or
    // 0x1'0000'0000, and neither is divisible by the whole. A stamp of 0 after a restart passes.
    constexpr int64_t kBothHalves = 0x1'0000'0001;
    std::atomic<bool> finished = false;
    std::thread streaming([&] {
        for (int i = 0; i < 2000; ++i) {
            engine.CaptureRestart = i % 4 == 0;
            EXPECT_TRUE(Deliver(OpeningPackets(kBothHalves), nullptr));
        }
        finished = true;
    });
    for (bool on = false; !finished; on = !on) {
        // These settings change without a lock while the other thread is inside a delivery.
        engine.CheckPts = engine.TrimToSync = engine.IncludePrivateStream = on;
        EXPECT_EQ(engine.Info.Snapshot().LastVideoPts % kBothHalves, 0);
    }
    streaming.join();
}

}  // namespace
}  // namespace vantrel::test
