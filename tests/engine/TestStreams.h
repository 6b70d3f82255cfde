#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "tests/support/TestFiles.h"

namespace vantrel::test {

constexpr uint8_t kVideoId = 0xE0;
constexpr uint8_t kAudioId = 0xC0;
constexpr uint16_t kVideoPid = 0x100;
constexpr uint16_t kAudioPid = 0x44;

Bytes Join(std::initializer_list<Bytes> pieces);
Bytes Slice(const Bytes& bytes, size_t from, size_t count = SIZE_MAX);
/// From text such as "00 00 01 BA".
Bytes Hex(const std::string& text);
/// Varied bytes that hold no start code and no audio sync.
Bytes Filler(size_t count);

/// 720 x 480 at 20 Mbit/s; by default 16:9 at 25 frames a second, which is 3600 ticks a frame.
Bytes SequenceHeader(uint8_t aspect_and_rate_codes = 0x33);
/// Layer II, 256 kbit/s, 48 kHz.
Bytes AudioHeader();

Bytes PtsField(int64_t pts);
/// An MPEG-2 PES packet. Its header has 14 bytes with a PTS and 9 without.
Bytes Pes(uint8_t stream_id, std::optional<int64_t> pts, const Bytes& payload);
Bytes WithLengthField(Bytes pes, size_t length);
Bytes Unbounded(Bytes pes);

/// 188-byte packets, the first of them starting a payload unit and the last one padded.
Bytes Packetise(uint16_t pid, const Bytes& unit);
/// The same stream in 192-byte packets.
Bytes WithPrefixes(const Bytes& packets);

/// One picture and one audio frame that start both streams, as transport packets.
Bytes OpeningPackets(int64_t pts = 90000);
/// The same, with the audio so early that it is held back for good.
Bytes AudioNeverInStep();

/// The PES packets of a program stream, which must be well formed.
std::vector<Bytes> PesPacketsOf(const Bytes& program_stream);

}  // namespace vantrel::test
