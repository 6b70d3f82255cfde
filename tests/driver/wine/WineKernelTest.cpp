// The built Plugward.sys in Wine's kernel, between the two halves of the rig.
//
// Wine loads no filter drivers by itself, so the rig calls AddDevice and sends the Plug and Play and power
// requests. Wine has no IRQL and no hardware key for the rig's device, and checks no leaks: those are left
// to the tests on the simulated kernel.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "tests/driver/wine/KernelService.h"
#include "tests/driver/wine/RigCommands.h"

namespace vantrel::test {
namespace {

using namespace rig;
using Requests = std::vector<uint32_t>;

// The kernel's headers cannot be included in a program, and these numbers are a second opinion on them.
constexpr uint32_t kSuccess = 0, kPending = 0x103, kCancelled = 0xC0000120, kPowerFailure = 0xC000009E;
constexpr uint32_t kStartDevice = 0, kRemoveDevice = 2, kStopDevice = 4, kQueryCapabilities = 9,
                   kSurpriseRemoval = 0x17;
constexpr uint32_t kSetPower = 2, kD0 = 1, kD3 = 4;
constexpr uint32_t kStopped = 0, kAcquired = 1, kPaused = 2, kRunning = 3;
constexpr uint32_t kGetUnitInfo = 0, kSetUnitInfo = 1, kGetPlugHandle = 3, kGetPlugState = 4, kConnect = 5,
                   kDisconnect = 6, kAttachFrame = 7, kCancelFrame = 8, kListen = 10, kStop = 11;

class WineKernel : public testing::Test {
protected:
    ~WineKernel() override { CloseHandle(rig_); }

    /// Throws unless the step ends with `status`, since the next ones could hang or crash the kernel then.
    Reply Send(const Command& command, uint32_t status) {
        Reply reply{};
        DWORD size = 0;
        Command input = command;
        const bool answered = DeviceIoControl(rig_, kCommandIoctl, &input, sizeof(input), &reply,
                                              sizeof(reply), &size, nullptr);
        if (!answered || reply.status != status) {
            throw std::runtime_error((testing::Message()
                                      << "step " << int(command.step) << " with " << command.argument
                                      << (answered ? " gave 0x" : " failed with error 0x") << std::hex
                                      << (answered ? reply.status : GetLastError()))
                                         .GetString());
        }
        received_.insert(received_.end(), reply.log.requests, reply.log.requests + reply.log.count);
        return reply;
    }

    Reply Do(Step step, uint32_t argument = 0, uint32_t status = kSuccess) {
        return Send({step, argument, {}}, status);
    }

    /// What the class driver has received since the last call.
    Requests Received() { return std::exchange(received_, {}); }

    /// Keeps every buffer queued meanwhile.
    void CaptureFrames(uint32_t count) {
        constexpr uint32_t kCyclesPerFrame = kFrameTime / 1250;
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t cycles = i * kCyclesPerFrame;
            Command finish{Step::kFinishFrame, cycles / 8000 << 25 | cycles % 8000 << 12, {}};
            std::iota(std::begin(finish.data), std::end(finish.data), i);
            Send(finish, kSuccess);

            const CapturedFrame frame = Do(Step::kAwaitRead, i % kBuffers).frame;
            EXPECT_TRUE(std::ranges::equal(frame.data, finish.data)) << i;
            EXPECT_EQ(std::tuple(frame.data_used, frame.time, frame.flags),
                      std::tuple(kFrameBytes, int64_t{i} * kFrameTime, 0x111U));
            Do(Step::kRead, i % kBuffers, kPending);
        }
        EXPECT_EQ(Received(), Requests(count, kAttachFrame));
    }

    void ForEachBuffer(Step step, uint32_t status) {
        for (uint32_t buffer = 0; buffer < kBuffers; ++buffer)
            Do(step, buffer, status);
    }

private:
    KernelService plugward_service_{L"Plugward"};
    KernelService rig_service_{L"PlugwardRig"};
    HANDLE rig_ = CreateFileW(LR"(\\.\GLOBALROOT\Device\PlugwardRig)", GENERIC_READ | GENERIC_WRITE, 0,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    Requests received_;
};

TEST_F(WineKernel, RunsACaptureFromAddToRemove) {
    Do(Step::kAddDevice);
    Do(Step::kIsAttached, 0, true);
    Do(Step::kPnp, kStartDevice);
    EXPECT_EQ(Received(), (Requests{kLoggedPnp + kStartDevice, kLoggedPnp + kQueryCapabilities}));

    Do(Step::kSetPower, kD3);
    Do(Step::kPnp, kStopDevice, kPowerFailure);
    Do(Step::kSetPower, kD0);
    EXPECT_EQ(Received(), Requests(2, kLoggedPower + kSetPower));

    Do(Step::kOpen);
    Do(Step::kSetState, kAcquired);
    Do(Step::kSetState, kPaused);
    ForEachBuffer(Step::kRead, kPending);
    Do(Step::kSetState, kRunning);
    EXPECT_EQ(Received(), (Requests{kGetUnitInfo, kGetPlugHandle, kConnect, kGetPlugState, kAttachFrame,
                                    kAttachFrame, kAttachFrame, kAttachFrame, kListen}));
    CaptureFrames(100);

    Do(Step::kAbort);
    ForEachBuffer(Step::kAwaitRead, kCancelled);
    EXPECT_EQ(Received(), (Requests{kStop, kCancelFrame, kCancelFrame, kCancelFrame, kCancelFrame}));

    Do(Step::kSetState, kStopped);
    Do(Step::kClose);
    EXPECT_EQ(Received(), (Requests{kGetUnitInfo, kGetPlugState, kSetUnitInfo, kDisconnect}));

    Do(Step::kPnp, kSurpriseRemoval);
    Do(Step::kPnp, kRemoveDevice);
    Do(Step::kIsAttached, 0, false);
    EXPECT_EQ(Received(), (Requests{kLoggedPnp + kSurpriseRemoval, kLoggedPnp + kRemoveDevice}));
}

}  // namespace
}  // namespace vantrel::test
