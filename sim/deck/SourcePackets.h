#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace vantrel::sim {

constexpr size_t kTransportPacketSize = 188;
constexpr size_t kSourcePacketSize = 192;

/// Reads a file of 188-byte or 192-byte packets as a stream of source packets. An incomplete last packet is
/// left out.
class SourcePacketReader {
public:
    /// Fills the buffer from this offset, as far as the file goes, and returns the count.
    using ReadAt = std::function<size_t(uint64_t offset, std::span<uint8_t> buffer)>;

    SourcePacketReader(ReadAt read_at, uint64_t passes);

    /// The next bytes, valid until the next call. Fewer than `count` only at the end of the last pass.
    std::span<const uint8_t> Read(size_t count);

private:
    void ReadBlock();

    ReadAt read_at_;
    uint64_t passes_left_;
    size_t packet_size_ = kTransportPacketSize;
    uint64_t offset_ = 0;
    uint32_t packet_number_ = 0;
    std::vector<uint8_t> block_;
    std::vector<uint8_t> ready_;
    size_t given_ = 0;
};

}  // namespace vantrel::sim
