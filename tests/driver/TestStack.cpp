#include "tests/driver/TestStack.h"

#include <algorithm>
#include <random>

namespace vantrel::test {

namespace {

void WaitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            Kernel::Current().Panic("a test's condition never comes true");
        std::this_thread::yield();
    }
}

}  // namespace

TestStack::TestStack()
    : DeviceStack([](const std::string& fault) { ADD_FAILURE() << "kernel: " << fault; }) {}

NTSTATUS TestStack::SetPower(DEVICE_POWER_STATE state, POWER_STATE_TYPE type) const {
    IO_STACK_LOCATION location = Location(IRP_MJ_POWER, IRP_MN_SET_POWER);
    location.Parameters.Power = {type, {state}};
    return Send(location);
}

void TestStack::WaitUntilHeld(size_t count) {
    WaitUntil([&] { return below.HeldCount() == count; });
}

std::future<NTSTATUS> TestStack::StartBlockingCall(const std::function<NTSTATUS()>& call) {
    std::promise<std::thread::id> started;
    auto thread = started.get_future();
    auto result = std::async(std::launch::async, [call, started = std::move(started)]() mutable {
        started.set_value(std::this_thread::get_id());
        return call();
    });
    const auto has_returned = [&] {
        return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    WaitUntil([&, id = thread.get()] { return kernel.IsBlocked(id) || has_returned(); });
    EXPECT_FALSE(has_returned()) << "the call did not wait";
    return result;
}

StartedStack::StartedStack() {
    EXPECT_EQ(AddDevice(), STATUS_SUCCESS);
    EXPECT_EQ(Pnp(IRP_MN_START_DEVICE), STATUS_SUCCESS);
    below.TakeLog();
}

TestStream::TestStream(TestStack& stack, ULONG data_flow, ULONG state, const AVCSTRM_FORMAT_INFO& format)
    : Stream{stack.filter}, stack_(stack) {
    EXPECT_EQ(Open(data_flow, format), STATUS_SUCCESS);
    for (ULONG next = KSSTATE_ACQUIRE; next <= state; ++next)
        EXPECT_EQ(SetState(next), STATUS_SUCCESS);
    stack.below.TakeLog();
}

Frame& TestStream::Queue() {
    const StreamInstance& instance = InstanceOf(*this);
    Frame& frame = frames_.emplace_back(instance.Flow->FrameBytes);
    return instance.IsCapture() ? Read(frame) : Write(frame);
}

std::optional<ULONG> TestStream::Finish(ULONG status, ULONG timestamp) {
    const StreamInstance& instance = InstanceOf(*this);
    BusFrame frame{Bytes(instance.Flow->FrameBytes), timestamp, status};
    std::ranges::copy(kDvFrameStart, frame.packets.begin());
    return stack_.below.bus.FinishFrame(instance.Connection.Load(), frame);
}

Bytes Noise(size_t size, unsigned seed) {
    std::minstd_rand random(seed + 1);
    Bytes bytes(size);
    std::ranges::generate(bytes, [&] { return random() >> 8; });
    return bytes;
}

}  // namespace vantrel::test
