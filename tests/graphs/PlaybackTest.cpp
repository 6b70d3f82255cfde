#include "graphs/Com.h"
#include "tests/graphs/GraphTest.h"

namespace vantrel::test {
namespace {

class Playback : public GraphTest {
protected:
    static bool DeckHasSeenTheEnd() {
        return Eventually([] { return sim::Status(0).playback_finished; });
    }

    const std::filesystem::path written = folder / "written.ts";
};

TEST_F(Playback, FilesArriveWholeWhileTheDeckRecords) {
    OpenDeck({.written_file = written});
    const auto play = [&](const std::filesystem::path& path) {
        ASSERT_TRUE(StartPlaying(path));
        EXPECT_TRUE(Eventually([&] { return DSCap->PollCompletion() == 1; }));
        EXPECT_EQ(DSCap->PollCompletion(), 1);
        EXPECT_TRUE(DSCap->HaltGraph());
    };
    ASSERT_TRUE(DSCap->DeckRecordPause());
    play(Tape("aac-188"));

    ASSERT_TRUE(DSCap->DeckRecord());
    Bytes expected;
    for (const char* name : {"mp2-188", "ac3-188"}) {
        play(Tape(name));
        const Bytes file = ReadBytes(Tape(name));
        expected.insert(expected.end(), file.begin(), file.end());
    }
    EXPECT_TRUE(ReadBytes(written) == expected);
}

TEST_F(Playback, TheEndOfOneFileIsNeverReportedForTheNext) {
    OpenDeck({});
    for (const bool end_was_polled : {true, false}) {
        sim::FallSilentAfter(0, sim::kEndless);
        ASSERT_TRUE(StartPlaying(Tape("mp2-188")) && DeckHasSeenTheEnd());
        EXPECT_TRUE(!end_was_polled || DSCap->PollCompletion() == 1);
        EXPECT_TRUE(DSCap->HaltGraph());
        EXPECT_EQ(DSCap->PollCompletion(), 0);

        sim::FallSilentAfter(0, 1);
        ASSERT_TRUE(StartPlaying(Tape("mp2-188")) &&
                    Eventually([] { return sim::Status(0).bytes_received > 0; }));
        EXPECT_EQ(DSCap->PollCompletion(), 0);
        EXPECT_TRUE(DSCap->HaltGraph());
    }
}

TEST_F(Playback, AFailedStartCanBeTriedAgain) {
    OpenDeck({.refusals = {{sim::Call::Run, sim::kRefused}}});
    EXPECT_FALSE(StartPlaying(Tape("mp2-188")));
    EXPECT_EQ(TakeMessages(), Texts{L"Error 80004005: Cannot start capture"});
    EXPECT_EQ(DSCap->PollCompletion(), 0);
    sim::Refuse(0, sim::Call::Run, 0);
    EXPECT_TRUE(StartPlaying(Tape("mp2-188")) && DeckHasSeenTheEnd());
}

TEST_F(Playback, AnAbortNeverCountsAsComplete) {
    OpenDeck({.refusals = {{sim::Call::Playback, sim::kRefused}}});
    ASSERT_TRUE(StartPlaying(Tape("mp2-188")) && DeckHasSeenTheEnd());
    EXPECT_EQ(DSCap->PollCompletion(), EC_ERRORABORT);
    EXPECT_EQ(DSCap->PollCompletion(), EC_ERRORABORT);
}

TEST_F(Playback, ALongPathInAnyScriptIsNotCut) {
    std::filesystem::path path = L"\\\\?\\" + folder.wstring();
    for (const wchar_t letter : {L'a', L'b'}) {
        path /= std::wstring(150, letter);
        ASSERT_TRUE(CreateDirectoryW(path.c_str(), nullptr));
    }
    path /= L"録画.ts";
    ASSERT_TRUE(CopyFileW(Tape("mp2-188").c_str(), path.c_str(), FALSE));

    OpenDeck({.written_file = written, .in_record = true});
    EXPECT_TRUE(StartPlaying(path) && DeckHasSeenTheEnd());
    EXPECT_TRUE(ReadBytes(written) == ReadBytes(Tape("mp2-188")));

    // The next FreshTestFolder could not remove a path this long.
    DSCap.reset();
    EXPECT_TRUE(DeleteFileW(path.c_str()) && RemoveDirectoryW(path.parent_path().c_str()));
}

TEST_F(Playback, TheControllerCanBeFreedInTheMiddleOfAFile) {
    OpenDeck({.silent_after = 1});
    ASSERT_TRUE(StartPlaying(Tape("mp2-188")));
    DSCap->ClearChain();
    DSCap.reset();
    EXPECT_EQ(sim::Status(0).commands, (Commands{"run", "halt"}));
}

}  // namespace
}  // namespace vantrel::test
