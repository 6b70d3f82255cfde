#pragma once

#include <memory>
#include <optional>

#include "engine/ConversionResult.h"
#include "engine/TsPacket.h"
#include "platform/File.h"

namespace vantrel {

/// Reads a file of 188-byte or 192-byte packets, a block at a time.
class TsFileReader {
public:
    static constexpr size_t kPacketsPerBlock = 1000;

    /// Starts at the beginning of the file, wherever its position is.
    explicit TsFileReader(File& input) : input_(input) {}

    std::optional<int64_t> FileSize() const { return input_.Size(); }

    /// The next block, valid until the next call. Empty at the end of the file and after a failure.
    /// Only a file of 188-byte packets can end its last block with a cut-off packet.
    TsPackets ReadTsPackets();

    /// Why the last block was empty, unless the file had simply ended.
    std::optional<ConversionResult> Failure() const { return failure_; }

    /// Whether a block has ended in packets that lie beside the places where they are read.
    bool LostAlignment() const { return lost_alignment_; }

private:
    /// Sets PacketSize from the start of the file, or says why it cannot.
    std::optional<ConversionResult> ProbePacketSize();

    File& input_;
    size_t PacketSize = 0;
    std::unique_ptr<uint8_t[]> ReadBuffer;
    std::optional<ConversionResult> failure_;
    bool lost_alignment_ = false;
};

}  // namespace vantrel
