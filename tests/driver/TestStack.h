#pragma once

#include <gtest/gtest.h>

#include <future>

#include "sim/kernel/DeviceStack.h"

namespace vantrel::test {

using namespace plugward;
using namespace sim;

constexpr ULONG kCapture = KSPIN_DATAFLOW_OUT;
constexpr ULONG kRender = KSPIN_DATAFLOW_IN;

/// A failure of the class driver that Plugward never makes up itself.
constexpr NTSTATUS kRefused = STATUS_IO_TIMEOUT;

/// The frame of Mpeg2TsFormat.
constexpr size_t kTsFrameBytes = 16 * 192;

/// A device stack in which every fault that the kernel finds fails the test.
class TestStack : public DeviceStack {
public:
    TestStack();

    DeviceState State() const { return ExtensionOf(filter).PnpPowerState.Load(); }
    NTSTATUS SetPower(DEVICE_POWER_STATE state, POWER_STATE_TYPE type = DevicePowerState) const;

    /// Returns once the class driver holds back this many requests.
    void WaitUntilHeld(size_t count);
    /// Runs `call` in a new thread, and returns once it waits inside the driver. It has to come to that.
    std::future<NTSTATUS> StartBlockingCall(const std::function<NTSTATUS()>& call);
};

/// Added and started, with an empty log.
class StartedStack : public TestStack {
public:
    StartedStack();
};

/// A stream that is opened and led up to a state, and closed at the end. It keeps the frames it sends.
class TestStream : public Stream {
public:
    /// Leaves the log empty.
    TestStream(TestStack& stack, ULONG data_flow, ULONG state,
               const AVCSTRM_FORMAT_INFO& format = Mpeg2TsFormat());
    ~TestStream() { Close(); }

    /// Sends a new frame as a read or a write, whichever suits the stream.
    Frame& Queue();
    /// Has the bus finish the oldest frame, with any data. Returns what the notify routine said.
    std::optional<ULONG> Finish(ULONG status = CIP_STATUS_SUCCESS, ULONG timestamp = 0);

private:
    TestStack& stack_;
    std::deque<Frame> frames_;
};

/// Bytes that differ with their place and with `seed`.
Bytes Noise(size_t size, unsigned seed);

}  // namespace vantrel::test
