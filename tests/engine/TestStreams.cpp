/*
 * Builds the streams that the engine tests feed in, layer by layer: Pes wraps a payload, Packetise
 * cuts the result into transport packets, and WithPrefixes widens those to 192 bytes. PesPacketsOf
 * goes the other way and takes a finished program stream apart.
 */
#include "tests/engine/TestStreams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace vantrel::test {
namespace {

uint8_t Low(uint64_t value) {
    return static_cast<uint8_t>(value);
}

}  // namespace

Bytes Join(std::initializer_list<Bytes> pieces) {
    Bytes joined;
    for (const Bytes& piece : pieces)
        std::copy(piece.begin(), piece.end(), std::back_inserter(joined));
    return joined;
}

Bytes Slice(const Bytes& bytes, size_t from, size_t count) {
    // Clamping `from` first keeps the subtraction below from wrapping, so a start past the end
    // gives an empty result and a count of SIZE_MAX means the rest.
    from = std::min(from, bytes.size());
    return {bytes.data() + from, bytes.data() + from + std::min(count, bytes.size() - from)};
}

Bytes Hex(const std::string& text) {
    Bytes bytes;
    std::istringstream stream(text);
    // Reading stops at the end of the text or at the first word that is not hexadecimal.
    for (int value = 0; stream >> std::hex >> value;)
        bytes.push_back(Low(value));
    return bytes;
}

Bytes Filler(size_t count) {
    Bytes bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = Low(0x10 + i % 97);
    return bytes;
}

Bytes SequenceHeader(uint8_t aspect_and_rate_codes) {
    return Join({Hex("00 00 01 B3 2D 01 E0"), {aspect_and_rate_codes}, Hex("30 D4 23"), Filler(6)});
}

Bytes AudioHeader() {
    return Hex("FF FD C4 04");
}

Bytes PtsField(int64_t pts) {
    // The 33 bits are split 3, 15 and 15, each group followed by a marker bit of 1. 90000 becomes
    // 21 00 05 BF 21.
    return {Low(0x21 | (pts >> 29 & 0x0E)), Low(pts >> 22), Low(pts >> 14 | 1), Low(pts >> 7),
            Low(pts << 1 | 1)};
}

Bytes Pes(uint8_t stream_id, std::optional<int64_t> pts, const Bytes& payload) {
    const Bytes header = pts ? Join({Hex("84 80 05"), PtsField(*pts)}) : Hex("80 00 00");
    // The length counts what follows the first six bytes. Above 65535 its upper bits are dropped,
    // so such a packet only makes sense through Unbounded.
    return WithLengthField(Join({{0, 0, 1, stream_id, 0, 0}, header, payload}),
                           header.size() + payload.size());
}

Bytes WithLengthField(Bytes pes, size_t length) {
    pes.at(4) = Low(length >> 8);
    pes.at(5) = Low(length);
    return pes;
}

Bytes Unbounded(Bytes pes) {
    return WithLengthField(std::move(pes), 0);
}

Bytes Packetise(uint16_t pid, const Bytes& unit) {
    Bytes packets;
    for (size_t at = 0; at < unit.size(); at += 184) {
        const Bytes payload = Slice(unit, at, 184);
        Bytes header = {0x47, Low((at == 0 ? 0x40 : 0) | pid >> 8), Low(pid), 0x10};
        if (payload.size() < 184) {
            header[3] |= 0x20;
            // The field's length leaves out its own byte: 4 bytes of payload give 179 and a header
            // of 184, while 183 give 0 and a header of 5.
            header.push_back(Low(183 - payload.size()));
            header.resize(188 - payload.size());
        }
        const Bytes packet = Join({header, payload});
        packets.insert(packets.end(), packet.begin(), packet.end());
    }
    return packets;
}

Bytes WithPrefixes(const Bytes& packets) {
    Bytes prefixed;
    for (size_t at = 0; at < packets.size(); ++at) {
        if (at % 188 == 0)
            prefixed.resize(prefixed.size() + 4, 0xA5);
        prefixed.push_back(packets[at]);
    }
    return prefixed;
}

Bytes OpeningPackets(int64_t pts) {
    const Bytes audio = Packetise(kAudioPid, Pes(kAudioId, pts, AudioHeader()));
    // The first audio packet only tells the bit rate; it is dropped while the video has not started.
    return Join({audio, Packetise(kVideoPid, Pes(kVideoId, pts, SequenceHeader())), audio});
}

Bytes AudioNeverInStep() {
    // Relies on OpeningPackets being exactly three packets. The audio has a PTS of 1 and the video
    // 90000, nearly a second later.
    const Bytes audio = Slice(OpeningPackets(1), 0, 188);
    return Join({audio, Slice(OpeningPackets(), 188, 188), audio});
}

std::vector<Bytes> PesPacketsOf(const Bytes& program_stream) {
    std::vector<Bytes> packets;
    size_t at = 0;
    while (at + 6 <= program_stream.size() && Slice(program_stream, at, 3) == Bytes{0, 0, 1}) {
        const uint8_t id = program_stream[at + 3];
        // A pack header has no length field and is taken as 14 bytes, without stuffing.
        const size_t size = id == 0xBA ? 14 : 6 + (program_stream[at + 4] << 8 | program_stream[at + 5]);
        if (id != 0xBA && id != 0xBB)
            packets.push_back(Slice(program_stream, at, size));
        at += size;
    }
    // A last packet that is cut short carries `at` past the end, and a missing start code stops it
    // early.
    EXPECT_EQ(at, program_stream.size()) << "not a well-formed program stream";
    return packets;
}

}  // namespace vantrel::test
