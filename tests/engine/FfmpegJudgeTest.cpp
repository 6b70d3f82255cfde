// ffmpeg made the tapes, and here it takes our program streams apart again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/StreamEngine.h"
#include "tests/engine/TestStreams.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

// `packet_size` is the distance between packets in the file and is needed to cut a tape at a
// packet boundary. `private_audio` marks sound that travels in the private stream, which the
// engine takes only when asked.
struct TapeCase {
    const char* name;
    size_t packet_size;
    bool private_audio;
};

// GoogleTest finds this by its name and signature, and then shows the tape's name in messages
// instead of raw bytes.
void PrintTo(const TapeCase& tape, std::ostream* out) {
    *out << tape.name;
}

// Compares backwards from both ends. The size check comes first because std::equal would otherwise
// run past the front of `whole`. An empty `end` matches anything, so callers must check for that
// themselves.
bool EndsWith(const Bytes& whole, const Bytes& end) {
    return end.size() <= whole.size() && std::equal(end.rbegin(), end.rend(), whole.rbegin());
}

class FfmpegTest : public testing::Test {
protected:
    /// What ffmpeg writes when it reads `input` with these output options.
    Bytes Ffmpeg(const fs::path& input, const std::string& options) const {
        const fs::path result = folder / "result";
        // `input_options` stand before -i and so apply to reading, while `options` apply to
        // writing. The -y lets each call overwrite the result of the one before.
        const std::string command = "ffmpeg -nostdin -v fatal -y " + input_options + " -i '" +
                                    input.string() + "' " + options + " '" + result.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return ReadBytes(result);
    }

    /// The elementary stream of kind "v" or "a".
    Bytes Extract(const fs::path& input, const std::string& kind) const {
        // Without -copyinkf ffmpeg would drop pictures before the first key frame, and the
        // comparison would miss them. The data format writes the bare stream without a container.
        return Ffmpeg(input, "-map 0:" + kind + " -c copy -copyinkf -f data");
    }

    void Convert(const fs::path& tape, bool check_pts, bool private_audio) const {
        StreamEngine engine([] { return false; });
        engine.CheckPts = check_pts;
        engine.TrimToSync = true;
        engine.IncludePrivateStream = private_audio;
        File input = File::OpenForReading(tape);
        File output = File::Create(converted);
        // A failed ASSERT leaves this function but not the calling test, which then goes on to
        // compare whatever was written.
        ASSERT_EQ(engine.ConvertTsFile(input, output, 0, 0), ConversionResult::Complete);
    }

    std::string input_options;
    const fs::path folder = FreshTestFolder();
    const fs::path converted = folder / "out.mpg";
};

class FfmpegJudge : public FfmpegTest, public testing::WithParamInterface<TapeCase> {
protected:
    const fs::path tape = Tape(GetParam().name);
};

TEST_P(FfmpegJudge, WithoutCheckPtsEveryPictureAndAudioFrameIsKept) {
    Convert(tape, false, GetParam().private_audio);
    for (const char* kind : {"v", "a"}) {
        const Bytes stream = Extract(tape, kind);
        // Two empty extracts would be equal too, so the size is checked first.
        EXPECT_GT(stream.size(), 10000);
        EXPECT_TRUE(Extract(converted, kind) == stream) << kind;
    }
}

TEST_P(FfmpegJudge, WithCheckPtsEverythingIsKeptFromTheFirstPictureWritten) {
    // Like a tape, it begins in the middle of a picture.
    const fs::path cut = folder / "cut.ts";
    // Counting in the tape's own packet size makes the cut fall between packets: 56400 bytes at
    // 188 and 57600 at 192.
    WriteBytes(cut, Slice(ReadBytes(tape), 300 * GetParam().packet_size));
    Convert(cut, true, GetParam().private_audio);

    // This is the start code of a sequence header, without which a decoder can't begin.
    EXPECT_EQ(Slice(Extract(converted, "v"), 0, 4), Hex("00 00 01 B3"));
    for (const char* kind : {"v", "a"}) {
        const Bytes whole = Extract(tape, kind);
        const Bytes kept = Extract(converted, kind);
        // EndsWith accepts an empty stream, so this bound makes sure that a good part was kept.
        EXPECT_GT(kept.size(), whole.size() / 3) << kind;
        EXPECT_TRUE(EndsWith(whole, kept)) << kind;
    }
    // Here ffmpeg decodes the streams instead of copying them, and -xerror turns a decoding error
    // into a failed exit.
    EXPECT_FALSE(Ffmpeg(converted, "-xerror -f framecrc").empty());
}

INSTANTIATE_TEST_SUITE_P(Tapes, FfmpegJudge,
                         testing::Values(TapeCase{"mp2-188", 188, false}, TapeCase{"mp2-192", 192, false},
                                         TapeCase{"ac3-188", 188, true}));

TEST_F(FfmpegTest, AwkwardTapesKeepTheirSoundAndPictures) {
    const auto remake = [&](const char* name, const std::string& options) {
        return Ffmpeg(Tape(name), "-c:v copy " + options + " -f mpegts");
    };
    // The offset puts the older programme's clock about an hour ahead, so the time stamps jump
    // back where the new programme begins.
    const Bytes older = remake("mp2-188", "-c:a copy -output_ts_offset 3608");
    const Bytes start_code = Hex("00 00 01 B3");
    // The search starts 5000 bytes in to get past the first sequence header. The scrap then runs
    // 300 packets beyond the second one, rounded to a packet boundary, so it holds video that can
    // really start an output.
    const auto second_header =
        std::search(older.begin() + 5000, older.end(), start_code.begin(), start_code.end());

    // Where the scrap is empty, the tape is the programme alone.
    const struct {
        const char* name;
        Bytes scrap, programme;
        std::string audio_codec;  // a program stream does not say
    } cases[] = {
        {"AC-3 in long packets", {}, remake("ac3-188", "-c:a copy -pes_payload_size 4700"), "ac3"},
        {"a scrap of an older programme",
         Slice(older, 0, ((second_header - older.begin()) / 188 + 300) * 188), ReadBytes(Tape("mp2-188")),
         "mp2"},
        {"AAC that is silent", {}, remake("aac-188", "-c:a aac -af volume=0 -pes_payload_size 0"), "aac"},
    };
    for (const auto& [name, scrap, programme, audio_codec] : cases) {
        SCOPED_TRACE(name);
        input_options = "-c:a " + audio_codec;
        WriteBytes(folder / "programme.ts", programme);
        WriteBytes(folder / "tape.ts", Join({scrap, programme}));
        Convert(folder / "tape.ts", /*check_pts=*/true, /*private_audio=*/true);
        for (const char* kind : {"v", "a"}) {
            const Bytes whole = Extract(folder / "programme.ts", kind);
            // The start of the programme may be lost while the streams fall into step, but its
            // last four tenths must be there to the final byte. For 1000 bytes, that is from byte
            // 600 on.
            EXPECT_TRUE(EndsWith(Extract(converted, kind), Slice(whole, whole.size() * 6 / 10))) << kind;
        }
    }
}

}  // namespace
}  // namespace vantrel::test
