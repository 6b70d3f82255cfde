#include "engine/PacketWriter.h"

#include <algorithm>

namespace vantrel {

void PacketWriter::SetOutputFile(File* file) {
    OutputFile = file;
    WriteFill = 0;
    failed_ = false;
}

void PacketWriter::Write(std::span<const uint8_t> packet) {
    if (!OutputFile)
        return;
    if (WriteFill + packet.size() > kBufferSize)
        FlushOutput();
    std::copy(packet.begin(), packet.end(), WriteBuffer.get() + WriteFill);
    WriteFill += packet.size();
}

void PacketWriter::FlushOutput() {
    if (WriteFill > 0 && !failed_)
        failed_ = !OutputFile->Write({WriteBuffer.get(), WriteFill});
    WriteFill = 0;
}

}  // namespace vantrel
