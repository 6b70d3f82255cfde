// Sends any bytes through the conversion and the capture road. Besides what the sanitisers find, it
// checks that the two roads write the same program stream.

#include <fuzzer/FuzzedDataProvider.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/StreamEngine.h"
#include "engine/TsFileReader.h"

namespace vantrel {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint16_t kVideoPid = 0x11;
constexpr uint16_t kAudioPid = 0x12;
/// Just over a block. Longer streams cost time and reach nothing new.
constexpr size_t kLongestStream = (TsFileReader::kPacketsPerBlock + 50) * kTsPacketSize;

void Require(bool condition) {
    if (!condition)
        std::abort();
}

std::string MakeMemoryFile() {
    const int descriptor = memfd_create("fuzz", 0);
    Require(descriptor >= 0);
    return "/proc/self/fd/" + std::to_string(descriptor);
}

Bytes Contents(File& file) {
    Bytes bytes(file.Size().value());
    Require(file.SeekToStart() && file.Read(bytes) == bytes.size());
    return bytes;
}

/// Wraps the input in well-formed packets, some repeated, so that a short input reaches long PES packets.
Bytes MakePackets(FuzzedDataProvider& input) {
    Bytes stream;
    while (input.remaining_bytes() > 0 && stream.size() < kLongestStream) {
        const auto shape = input.ConsumeIntegral<uint8_t>();
        const Bytes payload = input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(0, 184));
        const uint8_t unit_start = shape & 1 ? 0x40 : 0;
        Bytes packet = {kTsSyncByte, unit_start, static_cast<uint8_t>(shape & 2 ? kAudioPid : kVideoPid),
                        0x10};
        if (shape & 4 && payload.size() < 184) {
            packet[3] |= 0x20;
            packet.push_back(183 - payload.size());
            packet.resize(kTsPacketSize - payload.size());
        }
        packet.insert(packet.end(), payload.begin(), payload.end());
        packet.resize(kTsPacketSize, 0x55);
        for (int copies = 1 + (shape >> 3); copies > 0; --copies) {
            stream.insert(stream.end(), packet.begin(), packet.end());
            packet[1] = 0;
        }
    }
    return stream;
}

Bytes WithPrefixes(std::span<const uint8_t> whole_packets) {
    Bytes prefixed;
    for (size_t at = 0; at < whole_packets.size(); at += kTsPacketSize) {
        const auto packet = whole_packets.subspan(at, kTsPacketSize);
        prefixed.resize(prefixed.size() + 4);
        prefixed.insert(prefixed.end(), packet.begin(), packet.end());
    }
    return prefixed;
}

void RunBothRoads(FuzzedDataProvider& input) {
    static const std::string input_path = MakeMemoryFile();
    static const std::string output_path = MakeMemoryFile();

    StreamEngine engine([] { return false; });
    const auto options = input.ConsumeIntegral<uint8_t>();
    engine.IncludePrivateStream = options & 1;
    engine.CheckPts = options & 2;
    engine.TrimToSync = options & 4;
    uint16_t video_pid = options & 8 ? kVideoPid : kNoPid;
    uint16_t audio_pid = options & 16 ? kAudioPid : kNoPid;
    const bool pids_given = video_pid != kNoPid && audio_pid != kNoPid;
    const bool well_formed = options & 32;
    const bool analyse_only = options & 64;
    const bool prefixed = well_formed && options & 128;
    const size_t buffer_size = input.ConsumeIntegralInRange<size_t>(1, 64) * kTsPacketSize;
    const Bytes stream = well_formed ? MakePackets(input) : input.ConsumeRemainingBytes<uint8_t>();

    File source = File::Create(input_path);
    File output = File::Create(output_path);
    Require(source.Write(prefixed ? WithPrefixes(stream) : stream));
    const ConversionResult result = engine.ConvertTsFile(source, output, audio_pid, video_pid);
    Require(result != ConversionResult::ReadFailed && result != ConversionResult::WriteFailed);
    const Bytes converted = Contents(output);

    output = File::Create(output_path);
    File* const recording = analyse_only ? nullptr : &output;
    // The start of a recording, which has no PIDs yet, would replace given ones by those of its first
    // packets.
    if (pids_given)
        Require(engine.ProcessCapturedPackets({}, audio_pid, video_pid, recording));
    for (size_t at = 0; at < stream.size(); at += buffer_size) {
        const auto buffer = std::span(stream).subspan(at, std::min(buffer_size, stream.size() - at));
        Require(engine.ProcessCapturedPackets(buffer, audio_pid, video_pid, recording));
    }

    // A recording lacks only what the repacketisers hold at its end.
    if (well_formed && pids_given) {
        const Bytes recorded = Contents(output);
        Require(recorded.size() <= converted.size() &&
                std::equal(recorded.begin(), recorded.end(), converted.begin()));
    }
}

}  // namespace
}  // namespace vantrel

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    vantrel::RunBothRoads(input);
    return 0;
}
