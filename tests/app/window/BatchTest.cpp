/*
 * Drives the batch page through its real controls and checks the files written, the boxes shown
 * and the state of the form. Jobs are added with AddJob, and a click on btnStart returns only when
 * the batch has ended. Whatever must happen in the middle of a batch is therefore queued
 * beforehand with DuringWork, whose hidden window gets its turn when the working code serves
 * messages. Failures are collected and told in one box, whose text begins with kReport.
 */
#include "app/rules/Ascii.h"
#include "tests/app/window/WindowTest.h"
#include "tests/engine/TestStreams.h"

namespace vantrel::test {
namespace {

const std::wstring kReport = L"ERROR: These files were not converted completely.";

class Batch : public WindowTest {
protected:
    BatchPage& Page() { return form->BatchTab; }

    /// A copy, because an input is opened without sharing.
    fs::path Input(const fs::path& name, const char* tape = "mp2-188") {
        // copy_file throws if the target exists, so a test must give each of its inputs a
        // different name.
        fs::copy_file(Tape(tape), folder / name);
        return folder / name;
    }
    // Without an output, the save field is left as the page has it. The output then lands in the
    // `out` folder under the name of the input.
    void AddJob(const fs::path& input, const std::optional<fs::path>& output = {}) {
        Page().edtOpen.SetText(input);
        if (output)
            Page().edtSave.SetText(*output);
        Click(Page().btnRemuxAdd);
    }

    /// Runs `action` from the message queue, once the engine has read this much of its input.
    void DuringWork(int64_t bytes_read, const std::function<void()>& action) {
        // The message arrives after DuringWork has returned, so the lambda holds its own copy of
        // `action`.
        interrupter_.emplace([=, this](UINT message, LPARAM) -> std::optional<LRESULT> {
            if (message != WM_USER)
                return std::nullopt;
            // Too early, the message is posted again and so polls the engine. Once the action has
            // run nothing is posted, so it runs a single time.
            if (form->Program.Engine.BytesRead >= bytes_read)
                action();
            else
                PostMessageW(interrupter_->Handle(), WM_USER, 0, 0);
            return 0;
        });
        PostMessageW(interrupter_->Handle(), WM_USER, 0, 0);
    }

private:
    // A member, because the window must outlive DuringWork and stay until the batch has run.
    std::optional<HiddenWindow> interrupter_;
};

TEST_F(Batch, ConvertsBothPacketSizesAndNamesEveryJobLeftOut) {
    Open();
    Click(Page().btnStart);
    EXPECT_EQ(Boxes(), Texts{L"ERROR: Please Add Job."});

    fs::create_directory(folder / "other");
    WriteBytes(folder / "text.ts", Bytes(5000, 'x'));
    WriteBytes(folder / "mute.ts", AudioNeverInStep());
    // gone.ts exists while it is added and is removed before the start, so it is reported as
    // missing; never there.ts is absent from the start and does not appear in the report.
    // other/188.ts would write the same output as the first job.
    for (const fs::path& input :
         {Input("188.ts"), Input("gone.ts"), folder / "mute.ts", Input("other/188.ts").make_preferred(),
          Input("192.ts", "mp2-192"), folder / "never there.ts", folder / "text.ts", Input("late.ts")})
        AddJob(input);
    fs::remove(folder / "gone.ts");
    Click(Page().btnStart);

    // A missing file, a repeated output and a silent one let the batch go on, as 192.ts shows.
    // text.ts ends it, so late.ts is not started and text.ts stays in the open field.
    EXPECT_EQ(Boxes(), Texts{kReport + L"\n\nInput file not found:\ngone.ts"
                                       L"\n\nAn earlier job wrote the same output file:\n188.ts"
                                       L"\n\nNot a transport stream:\ntext.ts"
                                       L"\n\nThe output has no sound:\nmute.ts\n\nNot started:\nlate.ts"});
    EXPECT_EQ(OutputFiles(), (Texts{L"188.ts", L"192.ts", L"mute.ts"}));
    EXPECT_EQ(Page().edtOpen.Text(), folder / "text.ts");
}

TEST_F(Batch, NoSpellingOfAnOutputHarmsAnInput) {
    Open({{L"Folder", L"0"}});
    const fs::path input = Input("tape.ts"), other = Input("other.ts");
    // The link makes other.ts reachable under a second name, which comparing paths as text would
    // not reveal.
    fs::create_hard_link(other, folder / "link.ts");
    // The first output is the job's own input, spelled in capitals and through "..". The second is
    // the input of a later job, so outputs have to be compared with the inputs of the whole list.
    AddJob(input, UpperCase(out / ".." / "tape.ts"));
    AddJob(input, folder / "link.ts");
    AddJob(input, folder / "no folder" / "a.mpg");
    // This path can be opened but does not take the data. Unlike an output that cannot be opened,
    // that ends the batch, so the job for late.mpg is not started.
    AddJob(other, "Z:\\dev\\full");
    AddJob(other, out / "late.mpg");
    Click(Page().btnStart);

    EXPECT_EQ(Boxes(), Texts{kReport + L"\n\nThe output file is an input file:\ntape.ts, tape.ts"
                                       L"\n\nCannot open output file:\ntape.ts"
                                       L"\n\nCannot write output file:\nother.ts\n\nNot started:\nother.ts"});
    for (const fs::path& file : {input, other})
        EXPECT_TRUE(ReadBytes(file) == ReadBytes(Tape("mp2-188"))) << file;
}

TEST_F(Batch, ARefusedJobLeavesItsOutputAsItWas) {
    Open({{L"Folder", L"0"}});
    const fs::path precious = Input("precious.ts");
    // The inputs fail at different depths: no bytes at all, bytes that are no packets, packets of
    // the null PID 0x1FFF only, and packets without the typed PID. A typed PID does not change the
    // verdict on a file that is no stream.
    const struct {
        Bytes input;
        const wchar_t* typed_pid;
        std::wstring reason;
    } cases[] = {
        {{}, L"0", L"Input file is empty"},
        {Bytes(5000, 'x'), L"0", L"Not a transport stream"},
        {Bytes(5000, 'x'), L"100", L"Not a transport stream"},
        {Packetise(0x1FFF, Filler(5000)), L"0", L"Video and audio PIDs not found"},
        {OpeningPackets(), L"1e1", L"No video or audio to write"},
    };
    for (const auto& [input, typed_pid, reason] : cases) {
        WriteBytes(folder / "in.ts", input);
        // Clears the job of the previous case, which would otherwise run again and add to the
        // report.
        Click(Page().btnRemuxClear);
        AddJob(folder / "in.ts", precious);
        Type(Page().edtPIDV, typed_pid);
        Click(Page().btnStart);
        EXPECT_EQ(Boxes(), Texts{kReport + L"\n\n" + reason + L":\nin.ts"});
        // The output existed before the job as a copy of the tape, so equal bytes show that it was
        // neither emptied nor replaced.
        EXPECT_TRUE(ReadBytes(precious) == ReadBytes(Tape("mp2-188"))) << reason;
    }
}

TEST_F(Batch, ProgressIsShownAndAStopEndsTheBatchWithinABlock) {
    Open();
    AddJob(Input("a.ts"));
    AddJob(Input("b.ts"));
    int64_t read_at_stop = 0;
    // Capturing by reference works because the action runs inside the click on btnStart below,
    // while read_at_stop still exists.
    DuringWork(400'000, [&] {
        form->RefreshStatus();
        read_at_stop = form->Program.Engine.BytesRead;
        // The bar counts in ten-thousandths of the input: half of the file read gives 5000.
        EXPECT_EQ(Page().prbProc.Position(), read_at_stop * 10000 / fs::file_size(folder / "a.ts"));
        EXPECT_EQ(Page().edtPIDV.Text() + Page().edtPIDA.Text(), L"01000101");
        EXPECT_FALSE(form->RecordBar.btnRec.Enabled() || Page().btnRemuxDel.Enabled());
        // During a batch the start button stops it.
        Click(Page().btnStart);
    });
    Click(Page().btnStart);

    // After the stop at most 188,000 more bytes may be read, which is 1000 packets of 188 bytes.
    EXPECT_LE(form->Program.Engine.BytesRead, read_at_stop + 188'000);
    EXPECT_EQ(OutputFiles(), Texts{L"a.ts"});
    EXPECT_EQ(Page().prbProc.Position(), 0);
    EXPECT_TRUE(form->RecordBar.btnRec.Enabled());

    Click(Page().btnStart);
    EXPECT_EQ(OutputFiles(), (Texts{L"a.ts", L"b.ts"})) << "the stop does not hold for the next batch";
}

TEST_F(Batch, ACloseWaitsForTheWorkThatItStops) {
    Open();
    AddJob(Input("a.ts"));
    AddJob(Input("b.ts"));
    // SendMessageW returns to the running batch, so the form has to put off its end until that
    // work has unwound.
    DuringWork(400'000, [&] { SendMessageW(form->Handle(), WM_CLOSE, 0, 0); });
    Click(Page().btnStart);
    EXPECT_EQ(OutputFiles(), Texts{L"a.ts"});
    EXPECT_FALSE(form->ServeOneMessage());
}

TEST_F(Batch, TypedPidsServeTheFirstJobAndTwoArgumentsCloseAfterTheLast) {
    Open({}, {L"one", L"two"});
    AddJob(Input("a.ts"));
    AddJob(Input("b.ts"));
    Type(Page().edtPIDV, L"1e1");
    Type(Page().edtPIDA, L"1e2");
    Click(Page().btnStart);
    // a.ts has no packets with the typed PIDs and gives no output. b.ts no longer uses them, and
    // its size shows that it was converted in earnest.
    EXPECT_EQ(OutputFiles(), Texts{L"b.ts"});
    EXPECT_GT(fs::file_size(out / "b.ts"), 1'000'000);
    EXPECT_EQ(Page().edtOpen.Text(), L"");
    EXPECT_FALSE(form->ServeOneMessage());
    Close();
    EXPECT_EQ(Boxes(), Texts{kReport + L"\n\nNo video or audio to write:\na.ts"});
}

TEST_F(Batch, TwoArgumentsCloseAfterARefusedJobToo) {
    Open({}, {L"one", L"two"});
    WriteBytes(folder / "empty.ts", {});
    AddJob(folder / "empty.ts");
    Click(Page().btnStart);
    // Nothing was converted, yet the request to close must be set, or an unattended run would stay
    // open.
    EXPECT_TRUE(Flags().CloseRequested);
    EXPECT_EQ(Boxes(), Texts{kReport + L"\n\nInput file is empty:\nempty.ts"});
}

TEST_F(Batch, ThePidSearchKeepsReservationsOutAndFailsSilently) {
    OpenWithReserves({L"2027/03/01 13:00:002027/03/01 14:00:000001"});
    dialogs.choice = Input("192.ts", "mp2-192");
    Click(Page().btnOpen);
    // With 0 bytes asked for, the action runs at the first message of the search. The tick at
    // 13:00 falls within the reservation and must not start it.
    DuringWork(0, [&] {
        TickAt(March(1, 13h));
        EXPECT_FALSE(Flags().Recording || Page().btnStart.Enabled() || form->WriteTab.btnWrtStart.Enabled());
        // Past the end of the reservation, so that it cannot start after the search either. The
        // new time also proves below that the action ran.
        clock.now = March(1, 15h);
    });
    Click(Page().btnPID);
    EXPECT_EQ(clock.now, March(1, 15h));
    EXPECT_EQ(Page().edtPIDV.Text() + Page().edtPIDA.Text(), L"10111100");

    WriteBytes(folder / "empty.ts", {});
    Page().edtOpen.SetText(folder / "empty.ts");
    Click(Page().btnPID);
    // A search without result leaves 0 in both fields.
    EXPECT_EQ(Page().edtPIDV.Text() + Page().edtPIDA.Text(), L"00");
}

}  // namespace
}  // namespace vantrel::test
