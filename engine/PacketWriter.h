#pragma once

#include <memory>
#include <span>

#include "platform/File.h"

namespace vantrel {

/// Gathers packets into large writes. A packet is never split between two writes.
class PacketWriter {
public:
    static constexpr size_t kBufferSize = 188000;

    /// Forgets what is held and any failure. Without a file, everything is discarded.
    void SetOutputFile(File* file);

    /// At most kBufferSize bytes.
    void Write(std::span<const uint8_t> packet);
    void FlushOutput();

    /// Nothing is written after a failure, so that the file has no hole in it.
    bool Failed() const { return failed_; }

private:
    File* OutputFile = nullptr;
    std::unique_ptr<uint8_t[]> WriteBuffer = std::make_unique_for_overwrite<uint8_t[]>(kBufferSize);
    size_t WriteFill = 0;
    bool failed_ = false;
};

}  // namespace vantrel
