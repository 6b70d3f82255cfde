// Run through with-file-limit.

#include <gtest/gtest.h>

#include "tests/end_to_end/RunningProgram.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

/// Longer than the limit, so the build makes it.
const fs::path kLongTape = Tape("long");

// The recording must end up at exactly 3 << 20 = 3,145,728 bytes. Its file name follows from the
// NameFormat that InstallProgram writes.
TEST(LimitedDisk, ARecordingStopsAndKeepsWhatWasWritten) {
    const fs::path folder = InstallProgram();
    const RunningProgram program(folder, L"-S -E", {{L"TAPE", kLongTape}});
    EXPECT_EQ(program.AnswerBox(), L"ERROR: Cannot write output file");
    program.Close();
    EXPECT_EQ(fs::file_size(folder / "capture.mpg"), 3 << 20);
}

// Both jobs read the same tape, so long.ts is named twice: once for the job that failed and once
// for the job that never began.
TEST(LimitedDisk, ABatchEndsAndSaysSo) {
    const fs::path folder = InstallProgram();
    const RunningProgram program(folder);
    program.AddJob(kLongTape, folder / "first.mpg");
    program.AddJob(kLongTape, folder / "second.mpg");
    program.Click(L"Start");
    EXPECT_TRUE(
        program.AnswerBox().ends_with(L"Cannot write output file:\nlong.ts\n\nNot started:\nlong.ts"));
    program.Close();
}

}  // namespace
}  // namespace vantrel::test
