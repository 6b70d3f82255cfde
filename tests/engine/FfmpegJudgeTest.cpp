// ffmpeg made the tapes, and here it takes our program streams apart again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/StreamEngine.h"
#include "tests/engine/TestStreams.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

struct TapeCase {
    const char* name;
    size_t packet_size;
    bool private_audio;
};

void PrintTo(const TapeCase& tape, std::ostream* out) {
    *out << tape.name;
}

bool EndsWith(const Bytes& whole, const Bytes& end) {
    return end.size() <= whole.size() && std::equal(end.rbegin(), end.rend(), whole.rbegin());
}

class FfmpegJudge : public testing::TestWithParam<TapeCase> {
protected:
    /// What ffmpeg writes when it reads `input` with these output options.
    Bytes Ffmpeg(const fs::path& input, const std::string& options) const {
        const fs::path result = folder / "result";
        const std::string command = "ffmpeg -nostdin -v fatal -y -i '" + input.string() + "' " + options +
                                    " '" + result.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return ReadBytes(result);
    }

    /// The elementary stream of kind "v" or "a".
    Bytes Extract(const fs::path& input, const std::string& kind) const {
        return Ffmpeg(input, "-map 0:" + kind + " -c copy -copyinkf -f data");
    }

    void Convert(const fs::path& tape, bool check_pts) const {
        StreamEngine engine([] { return false; });
        engine.CheckPts = check_pts;
        engine.TrimToSync = true;
        engine.IncludePrivateStream = GetParam().private_audio;
        File input = File::OpenForReading(tape);
        File output = File::Create(converted);
        ASSERT_EQ(engine.ConvertTsFile(input, output, 0, 0), ConversionResult::Complete);
    }

    const fs::path folder = FreshTestFolder();
    const fs::path converted = folder / "out.mpg";
    const fs::path tape = Tape(GetParam().name);
};

TEST_P(FfmpegJudge, WithoutCheckPtsEveryPictureAndAudioFrameIsKept) {
    Convert(tape, false);
    for (const char* kind : {"v", "a"}) {
        const Bytes stream = Extract(tape, kind);
        EXPECT_GT(stream.size(), 10000);
        EXPECT_TRUE(Extract(converted, kind) == stream) << kind;
    }
}

TEST_P(FfmpegJudge, WithCheckPtsEverythingIsKeptFromTheFirstPictureWritten) {
    // Like a tape, it begins in the middle of a picture.
    const fs::path cut = folder / "cut.ts";
    WriteBytes(cut, Slice(ReadBytes(tape), 300 * GetParam().packet_size));
    Convert(cut, true);

    EXPECT_EQ(Slice(Extract(converted, "v"), 0, 4), Hex("00 00 01 B3"));
    for (const char* kind : {"v", "a"}) {
        const Bytes whole = Extract(tape, kind);
        const Bytes kept = Extract(converted, kind);
        EXPECT_GT(kept.size(), whole.size() / 3) << kind;
        EXPECT_TRUE(EndsWith(whole, kept)) << kind;
    }
    EXPECT_FALSE(Ffmpeg(converted, "-xerror -f framecrc").empty());
}

INSTANTIATE_TEST_SUITE_P(Tapes, FfmpegJudge,
                         testing::Values(TapeCase{"mp2-188", 188, false}, TapeCase{"mp2-192", 192, false},
                                         TapeCase{"ac3-188", 188, true}));

}  // namespace
}  // namespace vantrel::test
