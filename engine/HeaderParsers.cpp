#include "engine/HeaderParsers.h"

#include <optional>

namespace vantrel {
namespace {

constexpr size_t kSequenceHeaderSize = 17;
constexpr size_t kMpegAudioHeaderSize = 4;

constexpr double kNtscFrameRate = 30000.0 / 1001;
constexpr double kFrameRates[16] = {0, 24000.0 / 1001, 24, 25, kNtscFrameRate, 30, 50, 60000.0 / 1001, 60};
constexpr int32_t kAspectsX100[16] = {0, 100, 133, 177, 221};

/// By layer code and bit-rate index.
constexpr int32_t kMpegAudioKbps[4][16] = {
    {},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
};
constexpr int32_t kMpegAudioSampleRates[4] = {44100, 48000, 32000, 0};

/// By frmsizecod / 2.
constexpr int32_t kAc3Kbps[32] = {32,  40,  48,  56,  64,  80,  96,  112, 128, 160,
                                  192, 224, 256, 320, 384, 448, 512, 576, 640};
constexpr int32_t kAc3SampleRates[4] = {48000, 44100, 32000, 0};

/// The first position where `is_sync` holds and `header_size` bytes are left.
template <typename IsSync>
std::optional<int32_t> FindHeader(std::span<const uint8_t> bytes, size_t header_size, IsSync is_sync) {
    for (size_t at = 0; at + header_size <= bytes.size(); ++at) {
        if (is_sync(&bytes[at]))
            return static_cast<int32_t>(at);
    }
    return std::nullopt;
}

int32_t Ac3FrameBytes(int fscod, int frmsizecod) {
    constexpr int32_t kSamplesPerFrame = 1536;
    constexpr int32_t kBitsPerWord = 16;
    const int32_t sample_rate = kAc3SampleRates[fscod];
    const int32_t bits_per_sec = kAc3Kbps[frmsizecod / 2] * 1000;
    if (sample_rate == 0 || bits_per_sec == 0)
        return 0;
    // At 44.1 kHz a frame is no whole number of words, and the odd codes round up.
    const int32_t padding = sample_rate == 44100 ? frmsizecod % 2 : 0;
    return 2 * (bits_per_sec * (kSamplesPerFrame / kBitsPerWord) / sample_rate + padding);
}

}  // namespace

bool ParseSequenceHeader(std::span<const uint8_t> bytes, vseq_info_s& info) {
    const auto offset = FindHeader(bytes, kSequenceHeaderSize, [](const uint8_t* at) {
        return at[0] == 0 && at[1] == 0 && at[2] == 1 && at[3] == 0xB3;
    });
    if (!offset)
        return false;
    const auto fields = bytes.subspan(*offset + 4);
    info.width = fields[0] << 4 | fields[1] >> 4;
    info.height = (fields[1] & 0x0F) << 8 | fields[2];
    const int aspect_code = fields[3] >> 4;
    info.aspect_x100 = kAspectsX100[aspect_code];
    if (aspect_code == 0)
        return false;
    if (const double rate = kFrameRates[fields[3] & 0x0F]; rate != 0)
        info.frames_per_sec = rate;
    else if (info.frames_per_sec == 0)
        info.frames_per_sec = kNtscFrameRate;
    info.bits_per_sec = (fields[4] << 10 | fields[5] << 2 | fields[6] >> 6) * 400;
    info.header_offset = *offset;
    return true;
}

bool ParseMpegAudioHeader(std::span<const uint8_t> bytes, aframe_info_s& info) {
    const auto offset = FindHeader(bytes, kMpegAudioHeaderSize, [start = bytes.data()](const uint8_t* at) {
        return at[0] == 0xFF && (at[1] >= 0xF8 || (at == start && (at[1] & 0xFE) == 0xF0));
    });
    if (!offset)
        return false;
    const auto header = bytes.subspan(*offset);
    info.layer_code = header[1] >> 1 & 3;
    info.bits_per_sec = kMpegAudioKbps[info.layer_code][header[2] >> 4] * 1000;
    info.sample_rate = kMpegAudioSampleRates[header[2] >> 2 & 3];
    info.header_offset = *offset;
    return true;
}

bool ParseAc3Header(std::span<const uint8_t> bytes, aframe_info_s& info) {
    const auto offset =
        FindHeader(bytes, kAc3HeaderSize, [](const uint8_t* at) { return at[0] == 0x0B && at[1] == 0x77; });
    if (!offset)
        return false;
    const uint8_t codes = bytes[*offset + 4];
    info.frame_bytes = Ac3FrameBytes(codes >> 6, codes & 0x3F);
    info.header_offset = *offset;
    return true;
}

}  // namespace vantrel
