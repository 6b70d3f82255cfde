#include "tests/graphs/ClassSpy.h"
#include "tests/graphs/GraphTest.h"
#include "tests/graphs/Packets.h"

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;

class Recording : public GraphTest {
protected:
    static bool DeckSendsMore() {
        const uint64_t sent = sim::Status(0).bytes_sent;
        return Eventually([&] { return sim::Status(0).bytes_sent > sent; });
    }

    /// What an engine of its own makes of the tape, without any graph.
    Bytes ProgramStreamOfTape() const {
        File file = File::Create(folder / "expected.mpg");
        uint16_t audio_pid = 0;
        uint16_t video_pid = 0;
        EXPECT_TRUE(
            StreamEngine([] { return false; }).ProcessCapturedPackets(tape, audio_pid, video_pid, &file));
        file.Close();
        return ReadBytes(folder / "expected.mpg");
    }

    const std::filesystem::path output = folder / "capture";
    const Bytes tape = ReadBytes(Tape("mp2-188"));
};

// The test graphs_program_stream_decodes has ffmpeg judge capture.mpg.
TEST_F(Recording, EachKindHoldsTheWholeTape) {
    const Bytes sent = WithPrefixes(tape, 0x47);
    WriteBytes(folder / "tape", sent);
    OpenDeck({.tape = folder / "tape", .sample_sizes = {100, 1, 24576, 191, 5000, 192000}});

    const auto expect_stream_information = [&] {
        EXPECT_EQ(engine.Info.Snapshot().LastVideoInfo.header_offset, kFreshHeader);
        EXPECT_EQ(engine.Info.Snapshot().LastAudioInfo.header_offset, kFreshHeader);
        engine.Info.MarkStale();
    };
    EXPECT_TRUE(RecordWholeTape(output, kTs192) == sent);
    expect_stream_information();
    EXPECT_TRUE(RecordWholeTape(output, kTs188) == tape);
    expect_stream_information();
    EXPECT_TRUE(RecordWholeTape(folder / "capture.mpg", kPs) == ProgramStreamOfTape());
    expect_stream_information();
    EXPECT_EQ(DSCap->CapturedBytes(), sent.size()) << "of the last recording alone, as they were sent";
    EXPECT_EQ(sim::Status(0).commands, (Commands{"run", "halt", "run", "halt", "run", "halt"}));
}

TEST_F(Recording, TheNextOneFindsItsOwnPids) {
    OpenDeck({.tape = Tape("mp2-192")});  // ffmpeg numbers the streams of this size differently
    RecordWholeTape(output, kPs);
    // In small samples, so that the first one cannot put the PIDs right.
    sim::PlugIn(0, {.tape = Tape("mp2-188"), .sample_sizes = {192, 19200}});
    EXPECT_TRUE(RecordWholeTape(output, kPs) == ProgramStreamOfTape());
}

TEST_F(Recording, EveryKindOfAbortEndsTheRunAndNotTheNextOne) {
    OpenDeck({});
    for (const int32_t event : {EC_USERABORT, EC_ERRORABORT, EC_ERRORABORTEX, EC_STREAM_ERROR_STOPPED}) {
        ASSERT_TRUE(StartRecording(File::Create(output), kTs188));
        sim::PostEvent(0, EC_STREAM_ERROR_STILLPLAYING);
        EXPECT_EQ(DSCap->PollCompletion(), 0);
        sim::PostEvent(0, event);
        EXPECT_EQ(DSCap->PollCompletion(), event);
        EXPECT_TRUE(DSCap->HaltGraph() && DSCap->EndCapture());
    }
}

TEST_F(Recording, ADeckThatWasUnpluggedIsBoundAgain) {
    const sim::DeckSettings deck{.tape = Tape("mp2-188")};
    OpenDeck(deck);
    ASSERT_TRUE(StartRecording(File::Create(output), kTs188));
    sim::Unplug(0);
    EXPECT_EQ(DSCap->PollCompletion(), EC_DEVICE_LOST);
    EXPECT_TRUE(DSCap->HaltGraph() && DSCap->EndCapture());
    sim::PlugIn(0, deck);
    EXPECT_TRUE(RecordWholeTape(output, kTs188) == tape) << "lost during a run";

    sim::Unplug(0);
    sim::PlugIn(0, deck);
    EXPECT_TRUE(RecordWholeTape(output, kTs188) == tape) << "lost between runs";
}

TEST_F(Recording, AFailedWriteIsKeptUntilTheNextOne) {
    OpenDeck({.tape = Tape("mp2-188")});
    for (const OutputKind kind : {kTs192, kTs188, kPs}) {
        WriteBytes(output, {});
        ASSERT_TRUE(StartRecording(File::OpenForReading(output), kind));
        EXPECT_TRUE(Eventually([&] { return DSCap->CaptureWriteFailed(); }));
        EXPECT_TRUE(DSCap->HaltGraph() && DSCap->EndCapture());
        EXPECT_TRUE(DSCap->CaptureWriteFailed());
        EXPECT_FALSE(RecordWholeTape(output, kind).empty());
    }
}

TEST_F(Recording, WaitsForADeckThatIsSlowToStartAndToStop) {
    OpenDeck({.tape = Tape("mp2-188"), .start_delay = 300ms, .stop_delay = 300ms});
    ASSERT_TRUE(StartRecording(File::Create(output), kTs188));
    EXPECT_EQ(sim::Status(0).commands, Commands{"run"});
    EXPECT_TRUE(Eventually([] { return sim::Status(0).tape_finished; }));
    EXPECT_TRUE(DSCap->HaltGraph() && DSCap->EndCapture());
    EXPECT_TRUE(ReadBytes(output) == tape);
}

TEST_F(Recording, AFailedStartLeavesTheGraphStoppedAndUsable) {
    const struct {
        sim::DeckSettings deck;
        const wchar_t* message;
        Commands commands;
    } cases[] = {
        {{.refusals = {{sim::Call::Run, E_NOTIMPL}}}, L"Error 80004001: Cannot start capture", {}},
        {{.start_delay = 1h}, L"Error 8004022E: Cannot start capture", {"halt"}},
    };
    for (const auto& [deck, message, commands] : cases) {
        OpenDeck(deck);
        const ClassSpy new_graphs(CLSID_FilterGraph);
        EXPECT_FALSE(StartRecording(File::Create(output), kTs188));
        EXPECT_EQ(TakeMessages(), Texts{message});
        EXPECT_EQ(sim::Status(0).commands, commands);
        EXPECT_TRUE(DSCap->EndCapture());

        sim::PlugIn(0, {.tape = Tape("mp2-188")});
        EXPECT_TRUE(RecordWholeTape(output, kTs188) == tape);
        EXPECT_TRUE(new_graphs.Made().empty()) << "the graph has stopped, so it need not be replaced";
    }
}

TEST_F(Recording, GivesUpOnADeckThatNeverFinishesStopping) {
    OpenDeck({.stop_delay = 1h});
    ASSERT_TRUE(StartRecording(File::Create(output), kTs188));
    EXPECT_FALSE(DSCap->HaltGraph());
    EXPECT_EQ(TakeMessages(), Texts{L"Error 8004022E: Cannot stop capture"});
}

TEST_F(Recording, AfterAFailedStopNothingIsWrittenAndTheNextOneStartsOnceTheDeckIsBack) {
    OpenDeck({.tape = Tape("mp2-188"), .passes = sim::kEndless, .paced = true});
    ASSERT_TRUE(StartRecording(File::Create(output), kTs192) && DeckSendsMore());
    sim::Refuse(0, sim::Call::Stop);
    EXPECT_FALSE(DSCap->HaltGraph());
    EXPECT_EQ(TakeMessages(), Texts{L"Error 80004005: Cannot stop capture"});
    EXPECT_TRUE(DSCap->EndCapture());
    {
        const File heir_of_the_handle = File::Create(folder / "other");
        EXPECT_TRUE(DeckSendsMore() && DeckSendsMore());
        EXPECT_EQ(heir_of_the_handle.Size(), 0);
        EXPECT_FALSE(DSCap->CaptureWriteFailed());
    }

    sim::Unplug(0);
    EXPECT_FALSE(StartRecording(File::Create(output), kTs188));
    EXPECT_EQ(TakeMessages().at(0), L"Error 8007048F: Cannot create video capture filter");
    sim::PlugIn(0, {.tape = Tape("mp2-188")});
    EXPECT_TRUE(RecordWholeTape(output, kTs188) == tape);
}

TEST_F(Recording, StartingAndStoppingOverAndOverLosesNothingAndLeaksNothing) {
    ClassSpy spies[] = {ClassSpy(CLSID_CaptureGraphBuilder2), ClassSpy(CLSID_FilterGraph),
                        ClassSpy(CLSID_SampleGrabber), ClassSpy(CLSID_AsyncReader),
                        ClassSpy(CLSID_MemoryAllocator)};
    OpenDeck({.tape = Tape("mp2-188"), .passes = sim::kEndless, .sample_sizes = {1000}});

    for (int round = 0; round < 30; ++round) {
        const bool stops = round % 3 != 2;
        sim::Refuse(0, sim::Call::Stop, stops ? 0 : sim::kRefused);

        ASSERT_TRUE(StartRecording(File::Create(output), kTs192) && DeckSendsMore());
        EXPECT_EQ(DSCap->HaltGraph(), stops);
        EXPECT_TRUE(DSCap->EndCapture());
        EXPECT_FALSE(DSCap->CaptureWriteFailed());
        if (stops) {
            EXPECT_EQ(std::filesystem::file_size(output), sim::Status(0).bytes_sent);
        }

        ASSERT_TRUE(StartPlaying(Tape("mp2-188")));
        EXPECT_EQ(DSCap->HaltGraph(), stops);
        EXPECT_EQ(TakeMessages().size(), stops ? 0U : 2U);
    }

    DSCap.reset();
    for (ClassSpy& spy : spies) {
        EXPECT_FALSE(spy.Made().empty());
        EXPECT_EQ(spy.CountLeaks(), 0) << "class " << &spy - spies;
    }
}

}  // namespace
}  // namespace vantrel::test
