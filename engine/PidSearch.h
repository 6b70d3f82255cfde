#pragma once

#include <cstdint>

#include "engine/TsPacket.h"

namespace vantrel {

// The searches go by the stream ids of the PES packets that start in the transport packets. They read no
// program table.

/// Every PES start overwrites the PID of its class, until both PIDs are set. True when they are.
bool FindPidsInBuffer(TsPackets packets, bool include_private_stream, uint16_t& video_pid,
                      uint16_t& audio_pid);

/// Searches the packets afresh, and takes the result only for a PID that is still missing.
void FindPidsInBlock(TsPackets packets, bool include_private_stream, uint16_t& video_pid,
                     uint16_t& audio_pid);

}  // namespace vantrel
