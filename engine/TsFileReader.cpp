/*
 * Reads a transport stream block by block, after working out from its first bytes whether packets
 * are 188 bytes long or 192 with a four-byte prefix. The first read probes, rewinds and allocates
 * the buffer; later reads reuse the size and the buffer. The packets handed out are views into
 * that buffer, so the next read overwrites them.
 */
#include "engine/TsFileReader.h"

#include <array>

namespace vantrel {
namespace {

constexpr size_t kPrefixSize = 4;
constexpr size_t kSourcePacketSize = kPrefixSize + kTsPacketSize;
constexpr size_t kProbedPackets = 10;

bool HasSyncBytes(std::span<const uint8_t> start_of_file, size_t packet_size) {
    const size_t prefix = packet_size - kTsPacketSize;
    // Dividing by the larger size keeps the index in range for both sizes. Below 192 bytes the
    // loop does not run and the result is true.
    for (size_t i = 0; i < start_of_file.size() / kSourcePacketSize; ++i) {
        if (start_of_file[i * packet_size + prefix] != kTsSyncByte)
            return false;
    }
    return true;
}

/// Damaged packets and padding show no sync bytes at all; shifted packets show them in the wrong column.
bool EndsMisaligned(std::span<const uint8_t> block, size_t packet_size) {
    const size_t packets = block.size() / packet_size;
    if (packets < kProbedPackets)
        return false;
    const auto last_packets = block.subspan((packets - kProbedPackets) * packet_size);
    const auto sync_bytes_in = [&](size_t column) {
        size_t count = 0;
        for (size_t i = 0; i < kProbedPackets; ++i)
            count += last_packets[i * packet_size + column] == kTsSyncByte;
        return count;
    };
    // Six of ten in the expected column pass as aligned. With five or fewer, some column must show
    // all ten before the block counts as shifted.
    if (sync_bytes_in(packet_size - kTsPacketSize) > kProbedPackets / 2)
        return false;
    for (size_t column = 0; column < packet_size; ++column) {
        if (sync_bytes_in(column) == kProbedPackets)
            return true;
    }
    return false;
}

}  // namespace

TsPackets TsFileReader::ReadTsPackets() {
    if (PacketSize == 0) {
        failure_ = ProbePacketSize();
        if (failure_)
            return {};
        ReadBuffer = std::make_unique_for_overwrite<uint8_t[]>(kPacketsPerBlock * PacketSize);
    }
    const std::span<uint8_t> buffer(ReadBuffer.get(), kPacketsPerBlock * PacketSize);
    const auto count = input_.Read(buffer);
    if (!count) {
        failure_ = ConversionResult::ReadFailed;
        return {};
    }
    const auto block = buffer.first(*count);
    lost_alignment_ |= EndsMisaligned(block, PacketSize);
    if (PacketSize == kTsPacketSize)
        return TsPackets(block);
    // Without the cut-off tail, the last packet has exactly 188 bytes once the first prefix is
    // skipped: three packets are 576 bytes, the view holds 572, and ByteCount gives 2 * 188 + 188
    // = 564.
    const auto whole = block.first(block.size() - block.size() % PacketSize);
    return whole.empty() ? TsPackets() : TsPackets(whole.subspan(kPrefixSize), PacketSize);
}

std::optional<ConversionResult> TsFileReader::ProbePacketSize() {
    std::array<uint8_t, kProbedPackets * kSourcePacketSize> ProbeBuffer{};
    const auto count = input_.SeekToStart() ? input_.Read(ProbeBuffer) : std::nullopt;
    // The probe has moved the file position; without this second seek the first block would miss
    // up to 1920 bytes.
    if (!count || !input_.SeekToStart())
        return ConversionResult::ReadFailed;
    if (*count == 0)
        return ConversionResult::EmptyInput;
    // 188 comes first, so a file too short to test is read as 188-byte packets.
    for (const size_t size : {kTsPacketSize, kSourcePacketSize}) {
        if (HasSyncBytes(std::span(ProbeBuffer).first(*count), size)) {
            PacketSize = size;
            return std::nullopt;
        }
    }
    return ConversionResult::UnrecognisedInput;
}

}  // namespace vantrel
