/*
 * Drives the page that plays files to a recording deck, against a simulated deck. The fixture
 * opens the form with two playable copies; tests fill the playlist with Add, start it and pump
 * messages until WritingToDeck falls. They then compare the deck's commands, the bytes that it
 * received, the waits in the journal and the boxes. Throughout, the deck must not be left in
 * record, whether the writing ends, fails or is interrupted.
 */
#include "tests/app/window/WindowTest.h"

namespace vantrel::test {
namespace {

class DeckWriting : public WindowTest {
protected:
    // `first` and `second` are ready here, since member initialisers run before the constructor
    // body, and `folder` belongs to the base class.
    DeckWriting() {
        // Copies, because a file is played without sharing.
        fs::copy_file(Tape("mp2-188"), first);
        fs::copy_file(Tape("ac3-188"), second);
        Open({{L"Wait", L"2500"}});
        Click(Page().chkRec);
    }
    DeckWritePage& Page() { return form->WriteTab; }

    void Add(std::initializer_list<fs::path> files) {
        // The dialog returns `choice`, so it must be set before each click. A file that does not
        // exist is accepted here and fails only when it is to be played.
        for (const fs::path& file : files) {
            dialogs.choice = file;
            Click(Page().btnFile);
        }
    }
    void WriteToTheEnd() {
        Click(Page().btnWrtStart);
        WaitUntil([&] { return !Flags().WritingToDeck; });
    }
    /// The deck must be out of record by the time a box waits for its answer.
    void ExpectFailure(const Texts& boxes) {
        // Runs for the first box only, so a second one is compared by its text alone.
        dialogs.while_open = [] { EXPECT_FALSE(sim::Settings(0).in_record); };
        WriteToTheEnd();
        EXPECT_EQ(Boxes(), boxes);
        EXPECT_TRUE(Page().btnWrtStart.Enabled());
    }

    const fs::path first = folder / "first.ts", second = folder / "second.ts";
};

TEST_F(DeckWriting, ThePlaylistArrivesWholeAndInOrder) {
    // With an empty playlist this sends no command and waits for nothing: the lists below hold the
    // later start alone.
    Click(Page().btnWrtStart);
    Add({second, folder / "deleted.ts", first, second});
    // Rows count from 1, so this is deleted.ts. After its removal `first` moves up to row 2 and is
    // shown.
    SelectRow(Page().sgWrite, 2);
    Click(Page().btnWrtDel);
    EXPECT_EQ(Page().edtFile.Text(), first);
    WriteToTheEnd();

    Bytes expected;
    for (const fs::path& file : {second, first, second}) {
        const Bytes bytes = ReadBytes(file);
        expected.insert(expected.end(), bytes.begin(), bytes.end());
    }
    EXPECT_TRUE(ReadBytes(deck_settings.written_file) == expected);
    EXPECT_EQ(DeckCommands(), (Commands{"record-pause", "record", "stop"}));
    // The first wait is the Wait setting given by the fixture.
    EXPECT_EQ(journal, (Journal{"wait 2500", "wait 1000"}));
    EXPECT_EQ(Page().sgWrite.Row(), 3);
}

TEST_F(DeckWriting, RepeatGoesOnUntilStopSleepOrTheClose) {
    Add({first});
    Click(Page().chkRepeat);
    Type(Page().edtRec, L"-5");
    Click(Page().btnWrtStart);
    // The typed -5 does not reach the clock; the first wait is 1000 instead.
    EXPECT_EQ(journal, (Journal{"wait 1000", "wait 1000"}));
    EXPECT_FALSE(form->RecordBar.btnRec.Enabled() || form->BatchTab.btnStart.Enabled());
    // Three runs with a single file in the list mean that it has been started again at least
    // twice.
    WaitUntil([] { return std::ranges::count(sim::Status(0).commands, "run") >= 3; });
    Click(Page().btnWrtStop);
    EXPECT_FALSE(sim::Settings(0).in_record);

    Click(Page().btnWrtStart);
    // SendMessageW returns after the form has handled the suspend, so the deck can be checked at
    // once.
    SendMessageW(form->Handle(), WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
    EXPECT_FALSE(sim::Settings(0).in_record);
    EXPECT_EQ(Boxes(), Texts{L"Error: Transport Start Error !"});

    Click(Page().btnWrtStart);
    EXPECT_TRUE(sim::Settings(0).in_record);
    Close();
    EXPECT_FALSE(sim::Settings(0).in_record);
}

TEST_F(DeckWriting, NoFailureLeavesTheDeckInRecordOrGoesUnreported) {
    const std::wstring transport_error = L"Error: Transport Start Error !";
    const std::pair<sim::Call, Texts> failures[] = {
        {sim::Call::RecordPause, {L"Error: Record Pause Error !"}},
        {sim::Call::Record, {L"Error: Record Start Error !"}},
        {sim::Call::Run, {L": Error 80004005: Cannot start capture", transport_error}},
        {sim::Call::Playback, {transport_error}},
    };
    Add({first});
    for (const auto& [call, boxes] : failures) {
        sim::Refuse(0, call);
        ExpectFailure(boxes);
        // Even when record-pause itself was refused, a stop must follow.
        EXPECT_EQ(DeckCommands().back(), "stop");
        // Lifts the refusal, so that the next case meets its own failure only.
        sim::Refuse(0, call, 0);
    }

    Add({folder / "missing.ts"});
    ExpectFailure({L": Error 80070002: Cannot set filename"});
}

TEST_F(DeckWriting, ADeckThatIsUnpluggedAndComesBackIsTakenOutOfRecord) {
    const auto replug = [] {
        sim::Unplug(0);
        // The deck comes back with the settings it had, so one that was in record still is.
        sim::PlugIn(0, sim::Settings(0));
    };
    Add({first});
    sim::Unplug(0);
    ExpectFailure({L"ERROR: Cannot find capture device"});

    sim::PlugIn(0, {.silent_after = 1});
    Click(Page().btnWrtStart);
    // Without this the check after the replug would also pass for a deck that never went into
    // record.
    ASSERT_TRUE(sim::Settings(0).in_record);
    replug();
    WaitUntil([&] { return !Flags().WritingToDeck; });
    EXPECT_FALSE(sim::Settings(0).in_record);
    EXPECT_EQ(Boxes(), Texts{L"Error: Transport Start Error !"});

    // While the deck waits in record-pause: the file to be played goes with the old graph.
    clock.during_wait = replug;
    // The replug happens inside the next wait, after record-pause and before the capture starts.
    // 8007048F is the Windows code for a device that is not connected.
    ExpectFailure({L": Error 8007048F: Cannot start capture", L"Error: Transport Start Error !"});
}

TEST_F(DeckWriting, ADeckThatWillNotStopIsReported) {
    Add({first});
    sim::Refuse(0, sim::Call::TransportStop);
    // ExpectFailure cannot serve here: it demands a deck out of record when the box opens, and
    // this one refuses to stop.
    WriteToTheEnd();
    EXPECT_EQ(Boxes(), Texts{L"Error: Record Stop Error !"});
}

}  // namespace
}  // namespace vantrel::test
