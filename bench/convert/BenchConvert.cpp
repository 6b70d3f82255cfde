// Runs one conversion, so that it can be timed. Exits 0 only when the conversion is complete.

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/StreamEngine.h"

#ifdef _WIN32
#include "platform/MessagePump.h"
#endif

namespace vantrel {
namespace {

#ifndef _WIN32
bool PumpOneMessage() {
    return false;
}
#endif

constexpr char kUsage[] =
    "usage: bench_convert IN OUT [--all] [--no-trim] [--private] [--video-pid HEX] [--audio-pid HEX]";

struct Job {
    std::vector<std::string_view> paths;
    uint16_t video_pid = 0;
    uint16_t audio_pid = 0;
};

bool ParsePid(std::string_view text, uint16_t& pid) {
    if (text.starts_with("0x"))
        text.remove_prefix(2);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pid, 16);
    return error == std::errc() && end == text.data() + text.size() && pid <= 0x1FFF;
}

std::optional<Job> ParseArguments(std::span<char*> arguments, EngineSettings& settings) {
    Job job;
    settings.TrimToSync = true;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--all") {
            settings.CheckPts = false;
        } else if (argument == "--no-trim") {
            settings.TrimToSync = false;
        } else if (argument == "--private") {
            settings.IncludePrivateStream = true;
        } else if (argument == "--video-pid" || argument == "--audio-pid") {
            uint16_t& pid = argument == "--video-pid" ? job.video_pid : job.audio_pid;
            if (++i == arguments.size() || !ParsePid(arguments[i], pid))
                return std::nullopt;
        } else if (argument.starts_with("--")) {
            return std::nullopt;
        } else {
            job.paths.push_back(argument);
        }
    }
    return job.paths.size() == 2 ? std::optional(job) : std::nullopt;
}

const char* Describe(ConversionResult result) {
    switch (result) {
    case ConversionResult::Complete:
        break;
    case ConversionResult::Stopped:
        return "stopped";
    case ConversionResult::EmptyInput:
        return "the input is empty";
    case ConversionResult::UnrecognisedInput:
        return "the input is not a transport stream";
    case ConversionResult::PidsNotFound:
        return "the video and audio PIDs were not found";
    case ConversionResult::NothingWritten:
        return "no PES packet was written";
    case ConversionResult::NoAudioWritten:
        return "none of the audio was written";
    case ConversionResult::NoVideoWritten:
        return "none of the video was written";
    case ConversionResult::LostAlignment:
        return "bytes are missing or extra in the input, and packets behind them were passed over";
    case ConversionResult::ReadFailed:
        return "cannot read the input";
    case ConversionResult::WriteFailed:
        return "cannot write the output";
    }
    return "complete";
}

int Fail(const char* reason) {
    std::fprintf(stderr, "%s\n", reason);
    return 1;
}

int Run(std::span<char*> arguments) {
    StreamEngine engine(PumpOneMessage);
    const auto job = ParseArguments(arguments, engine);
    if (!job)
        return Fail(kUsage);
    File input = File::OpenForReading(job->paths[0]);
    if (!input.IsOpen())
        return Fail("cannot open the input");
    File output = File::Create(job->paths[1]);
    if (!output.IsOpen())
        return Fail("cannot create the output");
    const ConversionResult result = engine.ConvertTsFile(input, output, job->audio_pid, job->video_pid);
    return result == ConversionResult::Complete ? 0 : Fail(Describe(result));
}

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv) {
    return vantrel::Run(std::span(argv, argc).subspan(1));
}
