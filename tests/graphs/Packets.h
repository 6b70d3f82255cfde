#pragma once

#include "tests/support/TestFiles.h"

namespace vantrel::test {

/// Transport packets that differ from each other and hold no sync byte but their own.
inline Bytes NumberedPackets(size_t count) {
    Bytes packets(count * 188);
    for (size_t i = 0; i < packets.size(); ++i)
        packets[i] = i % 188 == 0 ? 0x47 : 0x80 | i % 127;
    return packets;
}

/// Makes source packets whose prefixes all begin with `first_byte`.
inline Bytes WithPrefixes(std::span<const uint8_t> packets, uint8_t first_byte) {
    Bytes stream;
    for (size_t i = 0; i < packets.size(); ++i) {
        if (i % 188 == 0) {
            for (const int byte : {int{first_byte}, 1, 2, 3})
                stream.push_back(byte);
        }
        stream.push_back(packets[i]);
    }
    return stream;
}

}  // namespace vantrel::test
