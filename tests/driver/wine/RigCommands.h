#pragma once

// What the test program tells the rig, a small driver that plays Plugward's client and class driver.
// Each command is one device control with a Command in and a Reply out.

#include <cstddef>
#include <cstdint>

namespace vantrel::rig {

constexpr uint32_t kCommandIoctl = 0x222000;  // FILE_DEVICE_UNKNOWN, buffered

// The stream is an MPEG2-TS capture.
constexpr uint32_t kBuffers = 4;
constexpr uint32_t kPacketsPerFrame = 16;
constexpr uint32_t kFrameBytes = kPacketsPerFrame * 192;
constexpr uint32_t kFrameTime = 400000;

enum class Step : uint32_t {
    kAddDevice,
    kPnp,       ///< argument: the minor function
    kSetPower,  ///< argument: the device power state
    kOpen,
    kSetState,  ///< argument: the state
    kAbort,
    kClose,
    kRead,         ///< argument: the buffer. Replies with what the dispatch routine returned.
    kAwaitRead,    ///< argument: the buffer. Replies with the read's status and its frame.
    kFinishFrame,  ///< argument: the cycle time. The class driver fills the oldest frame and notifies.
    kIsAttached,   ///< Replies 1 while a device is attached to the class driver's, else 0.
};

struct Command {
    Step step;
    uint32_t argument;
    uint8_t data[kFrameBytes];  ///< For kFinishFrame.
};

/// In a log, the minor function of a Plug and Play or power request is added to one of these.
/// An IEC 61883 request is there by its function number.
constexpr uint32_t kLoggedPnp = 0x100, kLoggedPower = 0x200;

struct Log {
    uint32_t count;
    uint32_t requests[32];
};

struct CapturedFrame {
    int64_t time;
    uint32_t flags;
    uint32_t data_used;
    uint8_t data[kFrameBytes];
};

struct Reply {
    uint32_t status;
    Log log;  ///< What the class driver has received since the last reply.
    CapturedFrame frame;
};

}  // namespace vantrel::rig
