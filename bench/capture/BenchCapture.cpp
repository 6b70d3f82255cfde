// Records from the unpaced simulated deck in each output kind, and checks every byte of the result.
// usage: bench_capture TAPE FOLDER PASSES     (the tape holds 192-byte packets)

#include <objbase.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/StreamEngine.h"
#include "graphs/DSCapture.h"
#include "sim/deck/DeckControl.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

constexpr double kTopTapeRate = 28.2e6;
constexpr double kRequiredFactor = 20;

struct Kind {
    const char* name;
    bool trim_packet;
    bool conv_pes;
};
constexpr Kind kKinds[] = {{"TS-192", false, false}, {"TS-188", true, false}, {"PS", true, true}};

/// The seconds that `work` takes, or 0 when it fails.
double Time(const std::function<bool()>& work) {
    const auto start = std::chrono::steady_clock::now();
    return work() ? std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() : 0;
}

bool Record(const Kind& kind, const fs::path& path) {
    StreamEngine engine([] { return false; });
    CDSCapture capture(engine, [](const std::wstring& text) { std::printf("%ls\n", text.c_str()); });
    if (!capture.LoadDevices() || !capture.UseDevice(0) || !capture.AppendChainFilter(L"SampleGrabber") ||
        !capture.LinkChain(true) || !capture.InstallGrabber())
        return false;
    capture.BeginCapture(File::Create(path), kind.trim_packet, kind.conv_pes);
    if (!capture.RunGraph())
        return false;
    while (!sim::Status(0).tape_finished)
        Sleep(1);
    return capture.HaltGraph() && capture.EndCapture() && !capture.CaptureWriteFailed();
}

/// Makes the same file without any graph, a whole pass at a time.
bool WriteDirectly(const Kind& kind, const Bytes& tape, uint64_t passes, const fs::path& path) {
    Bytes packets;
    for (auto packet = tape.begin(); tape.end() - packet >= 192; packet += 192)
        packets.insert(packets.end(), packet + 4, packet + 192);

    StreamEngine engine([] { return false; });
    File file = File::Create(path);
    uint16_t audio_pid = 0;
    uint16_t video_pid = 0;
    bool written = true;
    for (uint64_t pass = 0; pass < passes && written; ++pass) {
        written = kind.conv_pes ? engine.ProcessCapturedPackets(packets, audio_pid, video_pid, &file)
                                : file.Write(kind.trim_packet ? packets : tape);
    }
    return written;
}

bool AreEqual(const fs::path& first_path, const fs::path& second_path) {
    File first = File::OpenForReading(first_path);
    File second = File::OpenForReading(second_path);
    Bytes first_block(1 << 20);
    Bytes second_block(first_block.size());
    for (;;) {
        const auto count = first.Read(first_block);
        if (!count || count != second.Read(second_block) || first_block != second_block)
            return false;
        if (*count == 0)
            return true;
    }
}

bool Measure(const fs::path& tape_path, const fs::path& folder, uint64_t passes) {
    Bytes tape(fs::file_size(tape_path));
    if (File::OpenForReading(tape_path).Read(tape) != tape.size())
        return false;
    sim::PlugIn(0, {.tape = tape_path, .passes = passes});
    const uint64_t bits = tape.size() / 192 * 188 * 8 * passes;

    bool passed = true;
    for (const Kind& kind : kKinds) {
        const double direct = Time([&] { return WriteDirectly(kind, tape, passes, folder / "direct"); });
        const double recorded = Time([&] { return Record(kind, folder / "recorded"); });
        const bool whole = direct > 0 && recorded > 0 && AreEqual(folder / "direct", folder / "recorded");
        const double factor = static_cast<double>(bits) / recorded / kTopTapeRate;
        std::printf("%-6s  %6.1f x top tape rate  %5.2f x the time without a graph  %s\n", kind.name, factor,
                    recorded / direct, whole ? "no byte lost" : "FILES DIFFER");
        passed = passed && whole && factor >= kRequiredFactor;
        fs::remove(folder / "direct");
        fs::remove(folder / "recorded");
    }
    return passed;
}

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv) try {
    if (argc != 4 || FAILED(CoInitialize(nullptr)))
        return 2;
    return vantrel::Measure(argv[1], argv[2], std::stoull(argv[3])) ? 0 : 1;
} catch (const std::exception& error) {
    std::puts(error.what());
    return 2;
}
