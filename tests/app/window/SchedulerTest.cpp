/*
 * Moves a simulated clock across the starts and ends of reservations and checks the files, the
 * stored states, the commands sent to the decks, and the journal of what was done to the computer
 * afterwards. Entries are handed over as stored strings before the form opens. A tick at or after
 * the start begins a recording, and one more than a second past the end finishes it. An entry's
 * action follows only when its recording succeeded, so an empty journal often serves as proof of a
 * failure or an abort.
 */
#include "app/rules/DatePattern.h"
#include "tests/app/window/WindowTest.h"
#include "tests/engine/TestStreams.h"

namespace vantrel::test {
namespace {

using Reserved = WindowTest;

// Four digits are appended to such a pair of times: the state, the deck, the action afterwards,
// and 1 for an entry that is to be carried out.
const std::wstring kOneToTwo = L"2027/03/01 13:00:002027/03/01 14:00:00";
const std::wstring kTwoToThree = L"2027/03/01 14:00:002027/03/01 15:00:00";

TEST_F(Reserved, PowersItsDeckOnRecordsIsSavedAsDoneAndRunsItsAction) {
    deck_settings.power = sim::Power::Standby;
    sim::PlugIn(1, deck_settings);
    OpenWithReserves({kOneToTwo + L"0121news.ts"}, {{L"LastTime", L"0"}, {L"AddDate", L"1"}});

    // The deck is chosen and powered on two seconds ahead: nothing happens at 12:59:57.999, and
    // the command comes at 12:59:58.000. The recording itself waits for 13:00.
    TickAt(March(1, 13h - 2001ms));
    EXPECT_EQ(form->cmbVid.ItemIndex(), 0);
    clock.now += 1ms;
    WaitUntil([] { return DeckCommands(1) == Commands{"power on"}; });
    EXPECT_EQ(form->cmbVid.ItemIndex(), 1);
    EXPECT_FALSE(Flags().Recording);

    clock.now = March(1, 13h);
    WaitUntil([&] { return Flags().Recording; });
    WaitForTapeEnd(1);
    EXPECT_EQ(StoredReserves(), Texts{kOneToTwo + L"0121news.ts"}) << "so that it resumes after a crash";
    // A recording overruns its end by one second: it still runs at 14:00:01.000 and stops a
    // millisecond later.
    TickAt(March(1, 14h + 1s));
    EXPECT_TRUE(Flags().Recording);

    clock.now += 1ms;
    WaitUntil([&] { return !Flags().Recording; });
    // AddDate puts the date 20270301 after the typed name, and a four-digit number follows it.
    EXPECT_EQ(ReadBytes(out / "news202703010001.mpg"), ReadBytes(deck_settings.tape));
    EXPECT_EQ(StoredReserves(), Texts{kOneToTwo + L"3121news.ts"});
    EXPECT_EQ(DeckCommands(1), (Commands{"power on", "power off"}));
    EXPECT_EQ(journal, (Journal{"wait 3000", "standby"}));
}

// Walks through three weeks in steps of ten minutes and logs each start and stop. The entry names
// say what is expected: those already past, fully covered by another recording, marked with a
// final 0 or malformed must never start. The overlapping one starts late, at 21:00, when the first
// one ends.
TEST_F(Reserved, ThreeWeeksGiveExactlyTheExpectedRecordings) {
    OpenWithReserves({
        L"2027/02/28 10:00:002027/02/28 11:00:000001past",
        L"2027/03/03 20:00:002027/03/03 21:00:000001first",
        L"2027/03/03 20:30:002027/03/03 21:30:000101overlapping",
        L"2027/03/03 20:30:002027/03/03 20:50:000001covered",
        L"2027/03/09 23:30:002027/03/10 00:30:000001once",
        L"2027/03/11 10:00:002027/03/11 11:00:000000skipped",
        L"W0111011   22:00:00W0111011   23:00:000001weekly",
        L"W0111111   23:00:00W0111111   01:00:000001night",
        L"W1111110   08:00:00W1111110   09:00:000000skipped",
        L"malformed",
    });
    Texts events;
    const auto note = [&](const std::wstring& what) {
        events.push_back(*FormatDateTime(L"DD HH:NN ", clock.now, locale) + what);
    };
    // The two extra seconds put each tick just past the one-second overrun. On the full hour a
    // recording due to end at 23:00 would not be seen to stop until 23:10.
    for (LocalTime time = March(1, 12h + 2s); time < March(21, 12h); time += 10min) {
        clock.now = time;
        const bool was_recording = Flags().Recording;
        // The stop has to come before the check for due entries, so that one ending at 23:00 and
        // the next one starting at 23:00 are both handled in the same tick.
        form->RefreshStatus();
        if (was_recording && !Flags().Recording)
            note(sim::Settings(form->cmbVid.ItemIndex()).power == sim::Power::On ? L"stop, deck on"
                                                                                 : L"stop");
        if (Flags().Recording)
            continue;
        form->Schedule.CheckReserves();
        if (Flags().Recording) {
            note(fs::path(form->Recording.FinalPath()).stem());
            // Each file is compared with the tape's full size at the end, so the whole tape must
            // have run before the clock moves on.
            WaitForTapeEnd(form->cmbVid.ItemIndex());
        }
    }

    EXPECT_EQ(events, (Texts{L"01 22:00 weekly0001",      L"01 23:00 stop, deck on",
                             L"01 23:00 night0001",       L"02 01:00 stop",
                             L"03 20:00 first0001",       L"03 21:00 stop, deck on",
                             L"03 21:00 overlapping0001", L"03 21:30 stop",
                             L"05 22:00 weekly0002",      L"05 23:00 stop",
                             L"08 22:00 weekly0003",      L"08 23:00 stop, deck on",
                             L"08 23:00 night0002",       L"09 01:00 stop",
                             L"09 23:30 once0001",        L"10 00:30 stop",
                             L"12 22:00 weekly0004",      L"12 23:00 stop",
                             L"15 22:00 weekly0005",      L"15 23:00 stop, deck on",
                             L"15 23:00 night0003",       L"16 01:00 stop",
                             L"19 22:00 weekly0006",      L"19 23:00 stop"}));
    // Each recording logs a start and a stop, so 24 events make 12 files.
    EXPECT_EQ(OutputFiles().size(), events.size() / 2);
    for (const std::wstring& name : OutputFiles())
        EXPECT_EQ(fs::file_size(out / name), fs::file_size(deck_settings.tape)) << name;
    const Texts stored = StoredReserves();
    EXPECT_EQ(std::count(stored.begin(), stored.end(), L"malformed"), 1);
}

TEST_F(Reserved, AWeeklyOneStoppedByHandWaitsForItsNextDay) {
    const std::wstring mondays = L"W0111111   12:00:00W0111111   13:00:00";
    // The "-" stands where the deck number belongs. The entry runs on deck 0 and is stored with a
    // 0 there from then on.
    OpenWithReserves({mondays + L"0-01"}, {{L"ReservePowerOff", L"1"}});
    TickAt(March(1, 12h));
    WaitForTapeEnd();
    Click(form->RecordBar.btnStop);
    // After the stop by hand the entry keeps state 2 up to the end of its window, which prevents a
    // restart within the same hour. One millisecond past the end it returns to 0 and waits for
    // next Monday.
    TickAt(March(1, 13h));
    EXPECT_FALSE(Flags().Recording);
    EXPECT_EQ(StoredReserves(), Texts{mondays + L"2001"});
    TickAt(March(1, 13h + 1ms));
    EXPECT_EQ(StoredReserves(), Texts{mondays + L"0001"});
    // The deck was on already and is not switched off after a stop by hand, although
    // ReservePowerOff is set.
    EXPECT_EQ(DeckCommands(), Commands{});
}

TEST_F(Reserved, AWeeklyOneRunsAgainWhenTheComputerWakesInsideItsNextWindow) {
    OpenWithReserves({L"W0111111   12:00:00W0111111   13:00:000031"});
    TickAt(March(1, 12h));
    WaitForTapeEnd();
    clock.now = March(1, 13h + 2s);
    form->RefreshStatus();
    EXPECT_EQ(journal, (Journal{"wait 3000", "hibernate"}));
    // The clock jumps a week with no tick in between, as it does for a computer that slept. The
    // entry must run again even though no tick fell between its two windows.
    TickAt(March(8, 12h + 10s));
    WaitForTapeEnd();
}

TEST_F(Reserved, FailsWhileItsDeckIsAwayAndFindsItAgainForTheNext) {
    OpenWithReserves({kOneToTwo + L"0001", kTwoToThree + L"0001"});
    sim::Unplug(0);
    // Within the two seconds of preparation a missing deck is not reported yet. The error comes at
    // the start itself.
    TickAt(March(1, 13h - 1s));
    EXPECT_EQ(Boxes(), Texts{});
    TickAt(March(1, 13h));
    EXPECT_EQ(Boxes(), Texts{L"ERROR: Cannot find capture device"});

    deck_settings.power = sim::Power::Standby;
    sim::PlugIn(0, deck_settings);
    TickAt(March(1, 14h));
    ASSERT_EQ(DeckCommands(), Commands{"power on"});
    WaitForTapeEnd();
    TickAt(March(1, 15h + 2s));
    EXPECT_EQ(OutputFiles(), Texts{L"270301140000.mpg"});
    EXPECT_EQ(StoredReserves(), (Texts{kOneToTwo + L"2001", kTwoToThree + L"3001"}));
    EXPECT_EQ(sim::Status(1).commands, Commands{}) << "no other deck stands in";
}

TEST_F(Reserved, OnlyAnActionThatKeepsTheBoxFollowsAnUnansweredFailure) {
    // Actions 1 and 4 would shut down or power off the computer and lose a box that nobody has
    // read, so they are held back. Standby and hibernation leave the box on the screen and go
    // ahead.
    const std::pair<const wchar_t*, Journal> actions[] = {
        {L"1", {}}, {L"2", {"wait 3000", "standby"}}, {L"3", {"wait 3000", "hibernate"}}, {L"4", {}}};
    for (const auto& [action, expected] : actions) {
        // Each round replays the same two hours, so the clock goes back to noon before the form
        // opens.
        clock.now = March(1, 12h);
        OpenWithReserves({kOneToTwo + L"0001no folder\\a", kTwoToThree + L"00" + action + L"1"});
        TickAt(March(1, 13h));
        // The first reservation fails for want of its folder. The second one starts, records and
        // ends while that box is still open.
        dialogs.while_open = [&] {
            TickAt(March(1, 14h));
            WaitInsideBox([] { return sim::Status(0).tape_finished; });
            TickAt(March(1, 15h + 2s));
        };
        EXPECT_EQ(Boxes(), Texts{L"ERROR: Cannot open output file"});
        // Empties the journal as well, so that the next round does not see this one's entries.
        EXPECT_EQ(std::exchange(journal, {}), expected);
        Close();
    }
}

TEST_F(Reserved, ReplacesNoFileAtItsStartOrAtItsStop) {
    OpenWithReserves({kOneToTwo + L"0011"}, {{L"NameFormat", L"YYMMDD"}, {L"AddDelay", L"1"}});
    const Bytes earlier{1, 2, 3};
    WriteBytes(out / "270301.mpg", earlier);
    TickAt(March(1, 13h));
    WaitForTapeEnd();
    form->RefreshStatus();
    // The refresh before this line puts the delay into the final path. The test then creates a
    // file of that very name, to block the renaming when the recording stops.
    const fs::path with_delay = form->Recording.FinalPath();
    WriteBytes(with_delay, earlier);
    TickAt(March(1, 14h + 2s));

    EXPECT_TRUE(ReadBytes(out / "270301.mpg") == earlier);
    EXPECT_TRUE(ReadBytes(with_delay) == earlier);
    // 270301.mpg was taken at the start, so a number was added to the name. The name with the
    // delay was taken at the stop, so the recording keeps the numbered one, and its action still
    // follows.
    EXPECT_TRUE(ReadBytes(out / "2703010001.mpg") == ReadBytes(deck_settings.tape));
    EXPECT_EQ(journal, (Journal{"wait 3000", "shutdown"}));
}

TEST_F(Reserved, AnUnansweredErrorHoldsBackNoLaterOneAndIsNotRepeated) {
    const std::wstring later = L"2027/03/01 16:00:002027/03/01 17:00:00";
    OpenWithReserves({kOneToTwo + L"0011no folder\\a", kTwoToThree + L"0011no folder\\b", later + L"0041"});
    dialogs.while_open = [&] {
        // The second reservation fails at 14:00 while the first box is open. It is marked with
        // state 2 but gets no box of its own. The one at 16:00 must still record and end normally.
        for (const LocalTime time : {March(1, 14h), March(1, 16h)}) {
            clock.now = time;
            WaitInsideBox([&] { return StoredReserves()[1].starts_with(kTwoToThree + L"2"); });
        }
        WaitInsideBox([&] { return Flags().Recording && sim::Status(0).tape_finished; });
        clock.now = March(1, 18h);
        WaitInsideBox([&] { return !Flags().Recording; });
    };
    clock.now = March(1, 13h);
    WaitUntil([&] { return !dialogs.shown.empty(); });

    EXPECT_EQ(Boxes(), Texts{L"ERROR: Cannot open output file"});
    EXPECT_EQ(StoredReserves(),
              (Texts{kOneToTwo + L"2011no folder\\a", kTwoToThree + L"2011no folder\\b", later + L"3041"}));
}

TEST_F(Reserved, AFullDiskIsAnAbortAndLeavesTheComputerOn) {
    OpenWithReserves({kOneToTwo + L"0011"});
    // Has to come before the start, so that no data reaches the regular output file before the one
    // that cannot be written takes its place.
    sim::FallSilentAfter(0, 0);
    TickAt(March(1, 13h));
    // Slipped in, since a reservation opens no file that exists.
    form->Program.DSCap.BeginCapture(File::Create("Z:\\dev\\full"), true, false);
    sim::FallSilentAfter(0, sim::kEndless);
    WaitUntil([&] { return !Flags().Recording; });
    EXPECT_EQ(Boxes(), Texts{L"ERROR: Cannot write output file"});
    EXPECT_EQ(StoredReserves(), Texts{kOneToTwo + L"2011"});
    EXPECT_EQ(journal, Journal{});
}

TEST_F(Reserved, ADeckThatFallsSilentIsNoSuccess) {
    OpenWithReserves({kOneToTwo + L"0011", kTwoToThree + L"0001"});
    TickAt(March(1, 13h));
    WaitForTapeEnd();
    // The clock stands still during these 250 refreshes after the end of the tape. Without them an
    // early end of the tape still counts as done, as the tests above show.
    for (int tick = 0; tick < 250; ++tick)
        form->RefreshStatus();
    sim::FallSilentAfter(0, 0);
    // This one tick ends the first reservation and starts the second, which gets no data at all
    // because of the line before.
    TickAt(March(1, 14h + 2s));
    TickAt(March(1, 15h + 2s));
    EXPECT_EQ(Boxes(), (Texts{L"ERROR: The deck stopped sending before the recording ended",
                              L"ERROR: Nothing was recorded"}));
    EXPECT_EQ(StoredReserves(), (Texts{kOneToTwo + L"2011", kTwoToThree + L"2001"}));
    EXPECT_EQ(journal, Journal{});
}

TEST_F(Reserved, AProgramStreamWithoutItsSoundIsKeptButIsNoSuccess) {
    WriteBytes(folder / "mute.ts", AudioNeverInStep());
    sim::PlugIn(0, {.tape = folder / "mute.ts"});
    OpenWithReserves({kOneToTwo + L"0011", kTwoToThree + L"0041"}, {{L"ConvPES", L"1"}});
    TickAt(March(1, 13h));
    WaitForTapeEnd();
    // Plugged in before the next tick, which ends the mute recording and starts the second one
    // from a normal tape.
    sim::PlugIn(0, deck_settings);
    TickAt(March(1, 14h + 2s));
    EXPECT_EQ(Boxes(), Texts{L"ERROR: The recording has no sound"});
    // The one packet left is the video. The file is kept, but the entry is stored as 2 and its
    // shutdown does not follow.
    EXPECT_EQ(PesPacketsOf(ReadBytes(out / "270301130000.mpg")).size(), 1);
    EXPECT_EQ(journal, Journal{});

    WaitForTapeEnd();
    TickAt(March(1, 15h + 2s));
    EXPECT_EQ(StoredReserves(), (Texts{kOneToTwo + L"2011", kTwoToThree + L"3041"}));
    EXPECT_EQ(journal, (Journal{"wait 3000", "power off"}))
        << "a failure that has been read holds nothing back";
}

TEST_F(Reserved, ACloseAbortsItWithoutItsActionAndStartsNoOther) {
    OpenWithReserves({kOneToTwo + L"0011", kTwoToThree + L"0001"});
    TickAt(March(1, 13h));
    WaitForTapeEnd();
    // The second reservation is due at exactly this moment, so closing must end the first one
    // without starting it.
    clock.now = March(1, 14h);
    Close();
    EXPECT_EQ(journal, Journal{});

    Open();
    SendMessageW(form->Handle(), WM_CLOSE, 0, 0);
    // The entry is due again in the reopened form, but a form that has been told to close must not
    // start it.
    form->Schedule.CheckReserves();
    Close();
    EXPECT_EQ(StoredReserves(), (Texts{kOneToTwo + L"2011", kTwoToThree + L"0001"}));
}

}  // namespace
}  // namespace vantrel::test
