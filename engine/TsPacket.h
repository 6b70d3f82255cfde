#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

namespace vantrel {

constexpr size_t kTsPacketSize = 188;
constexpr size_t kTsHeaderSize = 4;
constexpr uint8_t kTsSyncByte = 0x47;
/// The value of a PID variable while no PID has been given or found. It matches no packet.
constexpr uint16_t kNoPid = 0;

/// One 188-byte transport packet (ISO/IEC 13818-1), or at least its first five bytes.
class TsPacket {
public:
    explicit TsPacket(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool HasSyncByte() const { return bytes_[0] == kTsSyncByte; }
    bool HasTransportError() const { return bytes_[1] & 0x80; }
    bool StartsPayloadUnit() const { return bytes_[1] & 0x40; }
    uint16_t ReadTsPid() const { return (bytes_[1] & 0x1F) << 8 | bytes_[2]; }
    bool HasPayload() const { return bytes_[3] & 0x10; }

    /// Empty when the adaptation field fills the packet.
    std::span<const uint8_t> Payload() const {
        const size_t start = kTsHeaderSize + (HasAdaptationField() ? 1 + bytes_[kTsHeaderSize] : 0);
        return HasPayload() && start < bytes_.size() ? bytes_.subspan(start) : std::span<const uint8_t>();
    }

private:
    bool HasAdaptationField() const { return bytes_[3] & 0x20; }

    std::span<const uint8_t> bytes_;
};

/// Transport packets that lie `stride` bytes apart, so that prefixes are stepped over and never moved out
/// of the way. The last packet may be cut off.
class TsPackets {
public:
    TsPackets() = default;
    explicit TsPackets(std::span<const uint8_t> bytes, size_t stride = kTsPacketSize)
        : bytes_(bytes), stride_(stride) {}

    /// Without what lies between the packets.
    size_t ByteCount() const { return bytes_.size() / stride_ * kTsPacketSize + bytes_.size() % stride_; }

    size_t FrontSize() const { return std::min(kTsPacketSize, bytes_.size()); }
    TsPacket Front() const { return TsPacket(bytes_.first(FrontSize())); }
    void PopFront() { bytes_ = bytes_.subspan(std::min(stride_, bytes_.size())); }

private:
    std::span<const uint8_t> bytes_;
    size_t stride_ = kTsPacketSize;
};

}  // namespace vantrel
