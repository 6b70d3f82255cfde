#include "engine/Ac3Frames.h"

namespace vantrel {

size_t Ac3FrameSize(std::span<const uint8_t, kAc3HeaderSize> header) {
    aframe_info_s frame;
    return ParseAc3Header(header, frame) ? frame.frame_bytes : 0;
}

std::optional<size_t> SizeOfWholeAc3Frames(std::span<const uint8_t> bytes) {
    auto rest = bytes;
    while (rest.size() >= kAc3HeaderSize) {
        const size_t size = Ac3FrameSize(rest.first<kAc3HeaderSize>());
        if (size == 0)
            return std::nullopt;
        if (size > rest.size())
            break;
        rest = rest.subspan(size);
    }
    return bytes.size() - rest.size();
}

}  // namespace vantrel
