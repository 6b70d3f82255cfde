/*
 * Reads packets through a callback and hands them out as one run of 192-byte source packets. The
 * constructor settles the packet size from the first block. Read then draws on `ready_`, and calls
 * ReadBlock when too few bytes are left there.
 */
#include "sim/deck/SourcePackets.h"

#include <algorithm>
#include <utility>

namespace vantrel::sim {
namespace {

constexpr size_t kPacketsPerBlock = 1024;

size_t CountSyncBytes(std::span<const uint8_t> bytes, size_t packet_size) {
    size_t count = 0;
    // The sync byte opens the last 188 bytes of a packet, so the search starts at 0 for 188-byte
    // packets and at 4 for 192-byte ones.
    for (size_t at = packet_size - kTransportPacketSize; at < bytes.size(); at += packet_size)
        count += bytes[at] == 0x47;
    return count;
}

}  // namespace

SourcePacketReader::SourcePacketReader(ReadAt read_at, uint64_t passes)
    : read_at_(std::move(read_at)), passes_left_(passes), block_(kPacketsPerBlock * kSourcePacketSize) {
    const auto start = std::span(block_).first(read_at_(0, block_));
    if (CountSyncBytes(start, kSourcePacketSize) > CountSyncBytes(start, kTransportPacketSize))
        packet_size_ = kSourcePacketSize;
    block_.resize(kPacketsPerBlock * packet_size_);
}

std::span<const uint8_t> SourcePacketReader::Read(size_t count) {
    if (ready_.size() - given_ < count) {
        // Dropping the bytes already given moves the rest, which is why an earlier span ends here.
        ready_.erase(ready_.begin(), ready_.begin() + static_cast<ptrdiff_t>(std::exchange(given_, 0)));
        while (ready_.size() < count && passes_left_ > 0)
            ReadBlock();
    }
    const auto bytes = std::span(ready_).subspan(given_, std::min(count, ready_.size() - given_));
    given_ += bytes.size();
    return bytes;
}

void SourcePacketReader::ReadBlock() {
    auto bytes = std::span(block_).first(read_at_(offset_, block_));
    if (bytes.size() < packet_size_) {
        // Without one whole packet at offset 0, further passes would add nothing, so all of them
        // end at once.
        const bool blank = offset_ == 0;
        passes_left_ = blank ? 0 : passes_left_ - 1;
        offset_ = 0;
    }
    for (; bytes.size() >= packet_size_; bytes = bytes.subspan(packet_size_)) {
        if (packet_size_ == kTransportPacketSize) {
            for (const int shift : {24, 16, 8, 0})
                ready_.push_back(static_cast<uint8_t>(packet_number_ >> shift));
        }
        const auto packet = bytes.first(packet_size_);
        ready_.insert(ready_.end(), packet.begin(), packet.end());
        offset_ += packet_size_;
        ++packet_number_;
    }
}

}  // namespace vantrel::sim
