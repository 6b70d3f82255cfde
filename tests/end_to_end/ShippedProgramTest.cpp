/*
 * Runs the installed program as a real process and judges it from outside, by its windows, message
 * boxes, settings and output. A test installs into a fresh folder, starts one or more processes
 * there, and passes SIMDECK_ variables where the deck must misbehave. Closing comes before the
 * output or the stored settings are compared, because the process may still be writing until then.
 */
#include <gtest/gtest.h>

#include <random>

#include "tests/end_to_end/RunningProgram.h"
#include "tests/support/Eventually.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

// A start and an end time run together without a separator, 19 characters each, so that the
// present lies between them whenever the test runs.
const std::wstring kAlwaysDue = L"2000/01/01 00:00:002999/01/01 00:00:00";

TEST(ShippedProgram, RecordsByOptionDespiteRefusedCommandsUntilItIsClosed) {
    const fs::path folder = InstallProgram({{L"PowerOff", L"1"}});
    const RunningProgram program(folder, L"-s -P -8", {{L"REFUSE", L"read-power,power"}});
    program.WaitForSize("capture.mpg", fs::file_size(Tape("mp2-188")));
    program.Close();
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole recordings.
    EXPECT_TRUE(ReadBytes(folder / "capture.mpg") == ReadBytes(Tape("mp2-188")));
}

TEST(ShippedProgram, OfSeveralStartsOneRunsAndALaterOneRestoresIt) {
    const fs::path folder = InstallProgram();
    const RunningProgram one(folder), other(folder);
    // Either process may win the race, so the test waits for one to end and goes on with the
    // other.
    ASSERT_TRUE(Eventually([&] { return one.HasEnded() || other.HasEnded(); }));
    const RunningProgram& running = one.HasEnded() ? other : one;

    const HWND window = running.MainWindow();
    // SendMessageW returns after the window has handled the message, so the window is already
    // minimized when the later process starts.
    SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    const RunningProgram later(folder);
    EXPECT_TRUE(Eventually([&] { return later.HasEnded() && !IsIconic(window); }));
    running.Click(L"Minimized to Task Tray");
    SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    const RunningProgram last(folder);
    EXPECT_TRUE(Eventually([&] { return last.HasEnded() && IsWindowVisible(window); }));
    running.Close();
}

TEST(ShippedProgram, GivesWayToTheWriterProgram) {
    // The mutex has to exist before the program starts and outlive it; locals are destroyed in
    // reverse order, so it is declared first.
    const Owned<HANDLE> writer(CreateMutexW(nullptr, FALSE, L"Tapeloom by halvik"));
    const RunningProgram program(InstallProgram());
    EXPECT_TRUE(Eventually([&] { return program.HasEnded(); }));
}

TEST(ShippedProgram, AReservationResumesAfterTheProcessIsKilled) {
    const fs::path folder = InstallProgram({{L"ConvPES", L"1"}, {L"Reserve01", kAlwaysDue + L"0001news"}});
    // The temporary dies at the end of this statement, which kills the process in the middle of
    // its recording.
    RunningProgram(folder, L"", {{L"PACED", L"1"}}).WaitForSize("news0001.mpg", 500'000);

    const RunningProgram again(folder);
    again.WaitForSize("news0002.mpg", 500'000);
    again.Close();
    EXPECT_EQ(StoredKey(folder, L"Reserve01"), kAlwaysDue + L"2001news");
}

TEST(ShippedProgram, ConvertsWhatADamagedFileStillHolds) {
    const fs::path folder = InstallProgram();
    Bytes damaged = ReadBytes(Tape("mp2-188"));
    damaged.resize(damaged.size() - 1001);
    // 0x47 is the sync byte of a transport packet, so within these 2000 bytes every offset looks
    // like the start of one.
    std::fill_n(damaged.end() - 3000, 2000, 0x47);
    WriteBytes(folder / "damaged.ts", damaged);
    WriteBytes(folder / "text.ts", Bytes(5000, 'x'));

    const RunningProgram program(folder, L"", {{L"COUNT", L"0"}});
    EXPECT_EQ(program.AnswerBox(), L"ERROR: Cannot find capture device");
    program.AddJob(folder / "damaged.ts", folder / "damaged.mpg");
    program.AddJob(folder / "text.ts", folder / "text.mpg");
    program.Click(L"Start");
    // The box names text.ts alone, so damaged.ts has to count as converted.
    EXPECT_EQ(program.AnswerBox(),
              L"ERROR: These files were not converted completely.\n\nNot a transport stream:\ntext.ts");
    program.Close();
}

TEST(ShippedProgram, SurvivesASettingsFileOfNoise) {
    const fs::path folder = InstallProgram();
    // A fixed seed gives the same noise in each run, so a failure can be repeated.
    std::mt19937 random(1);
    Bytes file = ReadBytes(folder / "Vantrel.INI");
    for (const std::string key : {"MaxReserve", "PowerOnSec", "LastFile", "LastTime", "DateFormat", "OutDir",
                                  "Wait", "Reserve01", "Reserve02", ""}) {
        file.insert(file.end(), key.begin(), key.end());
        file.push_back('=');
        // Setting bit 4 keeps line ends out of a key's value: 0x0A becomes 0x1A and 0x0D becomes
        // 0x1D. Without a key the bytes stay raw and may break the line.
        std::generate_n(std::back_inserter(file), 5000,
                        [&] { return key.empty() ? random() : random() | 0x10; });
        file.push_back('\n');
    }
    WriteBytes(folder / "Vantrel.INI", file);
    const RunningProgram program(folder, L"-S");
    program.WaitForSize("capture.mpg", 1);
    program.Close();
}

TEST(Japanese, SpeaksItAndKeepsItsSettingsInShiftJis) {
    const fs::path folder = InstallProgram({{L"FileName", L"1"}, {L"LastFile", L"!録画表!"}});
    const RunningProgram program(folder);
    program.Click(L"開 始");
    program.WaitForSize(L"録画表.mpg", 1);
    program.Click(L"停 止");
    program.Close();

    const Bytes file = ReadBytes(folder / "Vantrel.INI");
    // The last character ends in 0x5C, the code of a backslash, which code that works byte by byte
    // could mistake for one.
    EXPECT_NE(std::string(file.begin(), file.end()).find("LastFile=!\x98\x5E\x89\xE6\x95\x5C!"),
              std::string::npos);
}

}  // namespace
}  // namespace vantrel::test
