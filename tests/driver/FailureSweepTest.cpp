// A device's whole life, again and again, with one thing failing each time. The kernel sees to it that
// nothing is leaked or left pending; the tests say which step reports the failure, and how, and ask the
// class driver after each step what it still holds.

#include <algorithm>
#include <utility>

#include "tests/driver/TestStack.h"

namespace vantrel::test {
namespace {

/// The first step that did not succeed, with its status.
using Outcome = std::pair<std::string, NTSTATUS>;
// Also the expected outcome where the driver gets by without the thing that failed.
const Outcome kUnnoticed{"", STATUS_SUCCESS};

/// Goes on after a failure, as a careless client would. `stuck` counts the connections that the class driver
/// has refused to break.
Outcome LiveOneLife(TestStack& stack, ULONG data_flow, const size_t& stuck = 0) {
    Outcome outcome = kUnnoticed;
    Bus& bus = stack.below.bus;
    Stream stream;
    // A deque, because emplace_back leaves references to earlier frames valid while the driver
    // still holds them.
    std::deque<Frame> frames;
    const auto step = [&](const char* name, NTSTATUS status) {
        // Work items send requests down, so the queue is emptied first and the class driver waited
        // for second. Only then do the counts below stand still.
        stack.kernel.WorkQueue().WaitUntilIdle();
        stack.below.WaitUntilIdle();
        // A connection is expected from the acquire until the stop. A stream that never opened, or
        // has been closed, has no context and counts as 0.
        const bool is_connected = stream.context && stream.State() != KSSTATE_STOP;
        EXPECT_EQ(bus.Connections().size(), is_connected + stuck) << "after " << name;
        // Each frame that is not complete must be attached: with three queued and one complete,
        // the bus has to hold two.
        EXPECT_EQ(bus.AttachedFrames(), frames.size() - std::ranges::count_if(frames, &Frame::IsComplete))
            << "after " << name;

        // Later steps may fail as a consequence, so only the first failure is kept.
        if (status != STATUS_SUCCESS && outcome == kUnnoticed)
            outcome = {name, status};
        return status == STATUS_SUCCESS;
    };
    if (!step("add", stack.AddDevice()))
        return outcome;
    step("start", stack.Pnp(IRP_MN_START_DEVICE));

    stream.device = stack.filter;
    if (!step("open", stream.Open(data_flow, Mpeg2TsFormat())))
        return outcome;
    // The result is dropped, since after a failure there may be no running transfer or no frame to
    // finish.
    const auto finish_frame = [&] {
        BusFrame on_bus{Bytes(kTsFrameBytes)};
        bus.FinishFrame(InstanceOf(stream).Connection.Load(), on_bus);
    };
    const auto queue = [&] {
        stream.Submit(data_flow == kCapture ? AVCSTRM_READ : AVCSTRM_WRITE,
                      frames.emplace_back(kTsFrameBytes));
    };
    step("acquire", stream.SetState(KSSTATE_ACQUIRE));
    step("pause", stream.SetState(KSSTATE_PAUSE));
    // In a life without failures the first of these two frames is finished during the run. The
    // second stays attached over the pause and is cancelled by the abort.
    queue();
    queue();
    step("run", stream.SetState(KSSTATE_RUN));
    finish_frame();
    step("pause again", stream.SetState(KSSTATE_PAUSE));
    finish_frame();  // only if the bus has refused to stop
    step("run again", stream.SetState(KSSTATE_RUN));
    step("abort", stream.Abort());
    // The step before has waited for the abort to end, so this frame is attached and not refused;
    // the stop cancels it.
    queue();
    step("stop", stream.SetState(KSSTATE_STOP));
    // The exchange empties `stream`, so the check within this step already expects no connection.
    step("close", std::exchange(stream, {}).Close());

    for (Frame& frame : frames) {
        EXPECT_TRUE(frame.IsComplete());
        // The abort and the stop cancel frames as a matter of course, so that counts as success.
        step("frame", frame.Wait() == STATUS_CANCELLED ? STATUS_SUCCESS : frame.Wait());
    }
    step("remove", stack.Pnp(IRP_MN_REMOVE_DEVICE));
    return outcome;
}

TEST(FailureSweep, EachAllocation) {
    constexpr NTSTATUS kNoResources = STATUS_INSUFFICIENT_RESOURCES;
    // The rows follow the order in which the driver allocates, so a row's position is the number
    // of the allocation that fails. A new allocation in the driver needs a row at the same place.
    const std::pair<const char*, Outcome> allocations[] = {
        {"device", {"add", kNoResources}},
        {"attach", {"add", STATUS_NO_SUCH_DEVICE}},
        {"registry key", kUnnoticed},
        {"first registry value", kUnnoticed},
        {"second registry value", kUnnoticed},
        {"capability IRP", {"start", kNoResources}},
        {"stream", {"open", kNoResources}},
        {"request IRP", {"open", kNoResources}},
        {"unit capabilities", kUnnoticed},
        {"frame slots", {"open", STATUS_NO_MEMORY}},
        {"frame IRP 1", {"open", kNoResources}},
        {"frame IRP 2", {"open", kNoResources}},
        {"frame IRP 3", {"open", kNoResources}},
        {"frame IRP 4", {"open", kNoResources}},
        {"work item", {"abort", kNoResources}},
        {"diagnostic level", kUnnoticed},
    };
    for (const ULONG data_flow : {kCapture, kRender}) {
        for (size_t index = 0; const auto& [name, outcome] : allocations) {
            SCOPED_TRACE(name);
            TestStack stack;
            stack.kernel.FailAllocation(index++);
            EXPECT_EQ(LiveOneLife(stack, data_flow), outcome);
            // The index is now one past the failing allocation, so this proves that it was
            // reached: row 0 needs at least one allocation.
            EXPECT_GE(stack.kernel.Allocations(), index);
            EXPECT_LE(stack.kernel.Allocations(), std::size(allocations)) << "one is missing from the table";
        }
    }
}

TEST(FailureSweep, EachRequestBelow) {
    for (const auto& [data_flow, start] : {std::pair{kCapture, "Listen"}, {kRender, "Talk"}}) {
        using Failure = std::pair<std::string, Outcome>;
        // One row for each request, in the order sent. A name may come more than once: the first
        // two AttachFrame rows are the frames queued before the run, the third is the one queued
        // after the abort.
        const std::vector<Failure> expected = {
            {"StartDevice", {"start", kRefused}},
            {"QueryCapabilities", {"start", kRefused}},
            {"GetUnitCapabilities", kUnnoticed},
            {"GetPlugHandle", {"open", kRefused}},
            {"Connect", {"acquire", STATUS_INSUFFICIENT_RESOURCES}},
            {"GetPlugState", {"acquire", kRefused}},
            {"AttachFrame", {"frame", kRefused}},
            {"AttachFrame", {"frame", kRefused}},
            {start, {"run", kRefused}},
            {"Stop", kUnnoticed},
            {start, {"run again", kRefused}},
            {"Stop", kUnnoticed},
            {"CancelFrame", kUnnoticed},
            {"AttachFrame", {"frame", kRefused}},
            {"CancelFrame", kUnnoticed},
            {"GetDiagLevel", kUnnoticed},
            {"GetPlugState", kUnnoticed},
            {"SetDiagLevel", kUnnoticed},
            {"Disconnect", kUnnoticed},
            {"RemoveDevice", {"remove", kRefused}},
            {"", kUnnoticed},  // there are no more
        };
        for (const Timing timing : {Timing::kAtOnce, Timing::kLater}) {
            // The names are filled in by the policy, so the comparison at the end checks the order
            // of the requests as well as the outcomes. In the last round nothing is refused and
            // the name stays empty.
            std::vector<Failure> failures(expected.size());
            for (size_t index = 0; index < failures.size(); ++index) {
                Failure& failure = failures[index];
                SCOPED_TRACE(expected[index].first);
                // Declared before the stack, so that it outlives the policy that writes to it.
                size_t stuck = 0;
                TestStack stack;
                // The count is kept in the lambda and starts at 0 for each stack: with index 2,
                // the third request is refused.
                stack.below.SetPolicy([&, seen = size_t{0}](std::string_view name) mutable {
                    if (seen++ != index)
                        return Answer{STATUS_SUCCESS, timing};
                    failure.first = name;
                    // A refused disconnect leaves its connection on the bus. LiveOneLife holds a
                    // reference, so its checks expect one more from that moment on.
                    stuck = name == "Disconnect";
                    return Answer{kRefused, timing};
                });
                failure.second = LiveOneLife(stack, data_flow, stuck);
            }
            EXPECT_EQ(failures, expected);
        }
    }
}

}  // namespace
}  // namespace vantrel::test
