/*
 * Drives recordings from the form's bar against a simulated deck and a clock that the tests set. A
 * typical test opens the form, starts, waits for the tape to end, then moves the clock or stops,
 * and compares the output file with the bytes of the tape. Deck settings that must hold at
 * start-up are plugged in before Open. Message boxes, panel texts, stored keys and the commands
 * the deck received show how each run went.
 */
#include "tests/app/window/WindowTest.h"
#include "tests/engine/TestStreams.h"

namespace vantrel::test {
namespace {

class Recording : public WindowTest {
protected:
    void Start() { Click(form->RecordBar.btnRec); }
    void Stop() { Click(form->RecordBar.btnStop); }
    std::wstring Panel(StatusLine::Section section) { return form->Status.sbStatus.PanelText(section); }

    Texts EnabledCaptions(const Window& parent) {
        Texts captions;
        ForEachControl(parent, [&](Control& control) {
            if (control.Enabled())
                captions.push_back(control.Text());
        });
        return captions;
    }
};

TEST_F(Recording, RunsForItsMinutesAndShowsWhatItFinds) {
    deck_settings.power = sim::Power::Standby;
    sim::PlugIn(0, deck_settings);
    Open({{L"PowerOn", L"1"}, {L"PowerOff", L"1"}});
    // Only the 9 and the last 0 survive. The zero before the last one is a full-width character,
    // and keeping it would have given 900.
    Type(form->RecordBar.edtTime, L"-9x.０0");
    Start();
    WaitForTapeEnd();
    EXPECT_EQ(StoredKey(L"LastTime"), L"90");
    EXPECT_TRUE(IsWindowVisible(form->DataTab.TabSheet2.Handle()));

    // During a recording the lists of enabled captions must match exactly, so a control wrongly
    // left on fails here as much as one wrongly turned off.
    EXPECT_EQ(EnabledCaptions(form->RecordBar.Panel9), (Texts{L"Stop", L"Add 10min."}));
    EXPECT_EQ(EnabledCaptions(form->SettingsTab.TabSheet5),
              (Texts{L" " + (out / "").wstring(), L"Open Folder"}));
    EXPECT_EQ(EnabledCaptions(form->BatchTab.TabSheet3), Texts{});
    EXPECT_EQ(EnabledCaptions(form->WriteTab.TabSheet4), Texts{});
    EXPECT_FALSE(form->cmbVid.Enabled());
    EXPECT_TRUE(power.kept_awake);

    // The recording began at 12:00 and runs 90 minutes, to 13:30, so 30 minutes are left at 13:00.
    TickAt(March(1, 13h));
    EXPECT_EQ(Panel(StatusLine::kState), L"Recording");
    EXPECT_EQ(Panel(StatusLine::kTimeLeft), L"00:30:00.000");
    EXPECT_EQ(Panel(StatusLine::kFile), L" " + (out / "270301120000.mpg").wstring());
    const DataPage& data = form->DataTab;
    EXPECT_EQ((Texts{data.pnlVSize.Text(), data.pnlVAspect.Text(), data.pnlVFrameRate.Text(),
                     data.pnlVBitRate.Text(), data.pnlALayer.Text(), data.pnlABitRate.Text(),
                     data.pnlAFrequency.Text()}),
              (Texts{L"720 x 480", L"16:9", L"29.97 fps", L"6 Mbps", L"2", L"256 kbps", L"48000 Hz"}));

    // Clears the pending update region, so that GetUpdateRect further down reports only what the
    // next tick invalidates.
    ValidateRect(data.pnlEVPTS.Handle(), nullptr);
    Click(form->RecordBar.btnTimeAdd);
    // The added 10 minutes move the end from 13:30 to 13:40. At exactly 13:40 the recording still
    // runs, and one millisecond later it stops.
    TickAt(March(1, 13h + 40min));
    EXPECT_FALSE(GetUpdateRect(data.pnlEVPTS.Handle(), nullptr, FALSE)) << "repainted with the same text";
    EXPECT_TRUE(Flags().Recording);
    clock.now += 1ms;
    WaitUntil([&] { return !Flags().Recording; });

    EXPECT_EQ(ReadBytes(out / "270301120000.mpg"), ReadBytes(deck_settings.tape));
    EXPECT_EQ(DeckCommands(), (Commands{"power on", "power off"}));
    // Joining the three texts proves with one comparison that each of them is empty.
    EXPECT_EQ(Panel(StatusLine::kState) + Panel(StatusLine::kTimeLeft) + Panel(StatusLine::kFile), L"");
    EXPECT_TRUE(data.pnlDeltaVPTS.Text().starts_with(L"00:00:01."));
    EXPECT_EQ(journal, Journal{});
    EXPECT_FALSE(power.kept_awake);
}

TEST_F(Recording, TheOptionStartsOneWithoutLimitAndTheCloseEndsIt) {
    deck_settings = {.tape = Tape("mp2-192"), .power = sim::Power::Standby};
    sim::PlugIn(0, deck_settings);
    // FileName and LastFile ask for a typed name, yet the file expected below is named after the
    // start time. Its extension comes from TS192_EXT.
    Open({{L"FileName", L"1"}, {L"LastFile", L"!typed!"}, {L"TS192_EXT", L"m2ts"}}, {L"-s", L"-p", L"-9"});
    WaitForTapeEnd();
    TickAt(March(2, 13h));
    // Without a limit the panel counts up from the start: noon on March 1 to 13:00 on March 2 is
    // 25 hours, and the hours do not wrap at 24.
    EXPECT_EQ(Panel(StatusLine::kTimeLeft), L"25:00:00.000");
    Close();
    EXPECT_EQ(ReadBytes(out / "270301120000.m2ts"), ReadBytes(deck_settings.tape));
    EXPECT_EQ(StoredKey(L"TrimPacket"), L"0");
}

TEST_F(Recording, TheDelayJoinsTheNameOfItsOwnRecordingOnly) {
    Open({{L"AddDelay", L"1"}, {L"ConvPES", L"1"}});
    Start();
    WaitForTapeEnd();
    TickAt(March(1, 12h + 1s));
    // Has to be read while the recording runs. The last three characters, the space and "ms", are
    // cut off below because the file name has no space there: "-120 ms" becomes "Delay -120ms".
    const std::wstring delay = form->DataTab.pnlDelay.Text();
    ASSERT_TRUE(delay.ends_with(L" ms"));
    Stop();

    // A deck that sends nothing yields no delay, so the second name must come out without one. Had
    // the first delay been kept, it would show up here.
    sim::FallSilentAfter(0, 0);
    Start();
    Stop();
    EXPECT_EQ(Boxes(), Texts{L"ERROR: Nothing was recorded"});
    EXPECT_EQ(OutputFiles(), (Texts{L"270301120000 Delay " + delay.substr(0, delay.size() - 3) + L"ms.mpg",
                                    L"270301120001.mpg"}));
}

TEST_F(Recording, ATypedNameIsOverwrittenOnlyAfterYesAndNothingStartsMeanwhile) {
    const Bytes earlier{1, 2, 3};
    WriteBytes(out / "film.mpg", earlier);
    // The reservation falls due at 13:00, while the question box of the second start is open.
    OpenWithReserves({L"2027/03/01 13:00:002027/03/01 14:00:000001"}, {{L"FileExists", L"1"}});
    Click(form->RecordBar.chkFileName);
    Type(form->RecordBar.edtFileName, L"film.ts");
    const Texts question{L"Question: File Already Exists. Over Write ?"};

    dialogs.answer = IDNO;
    // Answering No must leave the three earlier bytes alone. The question concerns film.mpg
    // although film.ts was typed, so the extension is replaced before the check.
    Start();
    EXPECT_EQ(Boxes(), question);
    EXPECT_EQ(ReadBytes(out / "film.mpg"), earlier);

    dialogs.answer = IDYES;
    // While the question waits for its answer, a reservation falls due and the deck goes away and
    // returns. The recording after Yes must still be the only one and must be complete.
    dialogs.while_open = [&] {
        TickAt(March(1, 13h));
        sim::Unplug(0);  // which must not cost the recording once the deck is back
        sim::PlugIn(0, deck_settings);
    };
    Start();
    EXPECT_EQ(Boxes(), question);
    WaitForTapeEnd();
    Stop();
    EXPECT_EQ(OutputFiles(), Texts{L"film.mpg"});
    EXPECT_EQ(ReadBytes(out / "film.mpg"), ReadBytes(deck_settings.tape));
    // Past the reservation's end at 14:00, so that it is no longer due while the test winds down.
    clock.now = March(1, 15h);
}

TEST_F(Recording, AStartThatFailsSaysWhyAndLeavesTheNextOnePossible) {
    Open();
    Type(form->RecordBar.edtTime, L"");
    Start();
    EXPECT_EQ(Boxes(), Texts{L"ERROR: Please set rocerd time"});
    Type(form->RecordBar.edtTime, L"0");

    // fs::remove throws on a directory that is not empty, so this also proves that the refused
    // start left no file behind.
    fs::remove(out);
    Start();
    EXPECT_EQ(Boxes(), Texts{L"ERROR: Cannot open output file"});
    fs::create_directory(out);

    sim::Refuse(0, sim::Call::Run);
    Start();
    EXPECT_EQ(Boxes(), Texts{L": Error 80004005: Cannot start capture"});
    EXPECT_FALSE(Flags().Recording);
    // Lifts the refusal again, so that the last start can show that none of the three failures
    // left anything in the way.
    sim::Refuse(0, sim::Call::Run, 0);

    Start();
    WaitForTapeEnd();
    // More than seven days after the start.
    TickAt(March(9, 0h));
    EXPECT_TRUE(Flags().Recording) << "0 minutes is no limit";
}

TEST_F(Recording, AFullDiskStopsItEvenWhenTheUserIsFirst) {
    // Where Z: maps to the Unix root, as under Wine, the path becomes Z:\dev\full, a device whose
    // writes fail for want of space. The quotes in the name format make its text literal, and the
    // empty extension keeps the name exact.
    Open({{L"SaveDir", L"Z:\\dev"}, {L"TS188_EXT", L""}});
    Type(form->SettingsTab.edtNameFormat, L"'full'");
    const Texts complaint{L"ERROR: Cannot write output file"};
    Start();
    WaitUntil([&] { return !Flags().Recording; });
    EXPECT_EQ(Boxes(), complaint);

    Start();
    // Polls the capture itself and handles no messages, so the form cannot notice the failure
    // first. Stop is then the one to find it, and must report it once, just as the form does
    // above.
    while (!form->Program.DSCap.CaptureWriteFailed())
        std::this_thread::yield();
    Stop();
    EXPECT_EQ(Boxes(), complaint);
}

TEST_F(Recording, OneThatTheComputerSleptThroughIsNoSuccessAndLeavesNothingToTheNext) {
    Open({{L"ConvPES", L"1"}});
    Start();
    WaitForTapeEnd();
    SendMessageW(form->Handle(), WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
    TickAt(March(1, 20h));
    EXPECT_EQ(Boxes(), Texts{L"ERROR: The deck stopped sending before the recording ended"});

    // Other PIDs, and a first sample too small to put the old ones right.
    sim::PlugIn(0, {.tape = Tape("mp2-192"), .sample_sizes = {192, 19200}});
    // Records the same tape twice: with a form that has already recorded another tape, and with a
    // newly opened one. Differing bytes would mean that something of the earlier recording had
    // been carried over.
    const auto record_tape = [&] {
        Start();
        WaitForTapeEnd();
        Stop();
        return ReadBytes(form->Recording.FinalPath());
    };
    const Bytes second = record_tape();
    Close();
    Open();
    EXPECT_TRUE(second == record_tape()) << "as the first recording of a run";
}

TEST_F(Recording, AProgramStreamThatIsNotEmptyCanStillLackItsPictures) {
    // Without a time stamp the video never starts, and so neither does any audio but private stream 1.
    const Bytes video = Packetise(kVideoPid, Pes(kVideoId, {}, SequenceHeader()));
    // Private stream 1 gets through without the video, so only the pictures are missing. Ordinary
    // audio waits for the video, so nothing counts as recorded. The file is not empty in either
    // case, so its size cannot decide the message.
    const std::pair<uint8_t, const wchar_t*> cases[] = {{0xBD, L"ERROR: The recording has no pictures"},
                                                        {kAudioId, L"ERROR: Nothing was recorded"}};
    Open({{L"ConvPES", L"1"}, {L"LPCM", L"1"}});
    for (const auto& [audio_id, message] : cases) {
        const Bytes audio = Packetise(kAudioPid, Pes(audio_id, 90000, AudioHeader()));
        WriteBytes(folder / "tape.ts", Join({audio, video, audio}));
        sim::PlugIn(0, {.tape = folder / "tape.ts"});
        Start();
        WaitForTapeEnd();
        Stop();
        EXPECT_EQ(Boxes(), Texts{message});
        EXPECT_GT(fs::file_size(form->Recording.FinalPath()), 0);
    }
}

TEST_F(Recording, WindowsLoggingOffClosesTheFile) {
    Open();
    Start();
    WaitForTapeEnd();
    // Windows may end the process as soon as this message has been handled, so the file has to be
    // complete by the time SendMessage returns.
    SendMessageW(form->Handle(), WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(ReadBytes(out / "270301120000.mpg"), ReadBytes(deck_settings.tape));
}

}  // namespace
}  // namespace vantrel::test
