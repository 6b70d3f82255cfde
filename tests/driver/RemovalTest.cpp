/*
 * Checks what a removal has to wait for, and what it leaves behind. Most tests hold a request
 * below or act while it is there, start the removal on another thread, and use the log or the
 * attachment to see how far it has come. A running abort holds the removal back before it is
 * passed down; a read in its dispatch routine holds it back before the device is detached.
 */
#include <latch>

#include "tests/driver/TestStack.h"

namespace vantrel::test {
namespace {

// The device below points to the one attached on top of it, and detaching clears that pointer.
bool IsAttached(const TestStack& stack) {
    return stack.below.LowerFilter()->AttachedDevice != nullptr;
}

TEST(Removal, SecondRemoveIsOnlyPassedDown) {
    StartedStack stack;
    EXPECT_EQ(stack.Pnp(IRP_MN_SURPRISE_REMOVAL), STATUS_SUCCESS);
    EXPECT_EQ(stack.State(), DevVanished);
    EXPECT_TRUE(IsAttached(stack));

    // The answer stays in force for both removals. The first one detaches the device although it
    // is refused below, and the second still has to reach the class driver.
    stack.below.On("RemoveDevice", {kRefused});
    EXPECT_EQ(stack.Pnp(IRP_MN_REMOVE_DEVICE), kRefused);
    EXPECT_FALSE(IsAttached(stack));
    EXPECT_EQ(stack.Pnp(IRP_MN_REMOVE_DEVICE), kRefused);
    EXPECT_EQ(stack.below.TakeLog(), (Lines{"SurpriseRemoval status=0", "RemoveDevice", "RemoveDevice"}));
}

TEST(Removal, WaitsForAReadInTheDispatchRoutine) {
    StartedStack stack;
    TestStream stream(stack, kCapture, KSSTATE_RUN);
    std::future<NTSTATUS> remove;
    // This runs inside the read's dispatch routine. The removal has already gone down by then, but
    // the device must stay attached until the read has left.
    stack.below.On("AttachFrame", {.meanwhile = [&] {
                       remove = stack.StartBlockingCall([&] { return stack.Pnp(IRP_MN_REMOVE_DEVICE); });
                       EXPECT_EQ(stack.below.TakeLog().back(), "RemoveDevice");
                       EXPECT_TRUE(IsAttached(stack));
                   }});
    stream.Queue();
    EXPECT_EQ(remove.get(), STATUS_SUCCESS);
    EXPECT_FALSE(IsAttached(stack));
}

TEST(Removal, WaitsForAPowerRequestThatIsStillBelow) {
    StartedStack stack;
    stack.below.On("Power", {.timing = Timing::kHeld});
    // Sends the power request, which stays below until the release.
    const Request power(stack.filter, Location(IRP_MJ_POWER, IRP_MN_QUERY_POWER));

    auto remove = stack.StartBlockingCall([&] { return stack.Pnp(IRP_MN_REMOVE_DEVICE); });
    stack.below.ReleaseHeld();
    EXPECT_EQ(remove.get(), STATUS_SUCCESS);
}

TEST(Removal, GoesDownOnlyAfterARunningAbortInAnySlot) {
    // Both kinds of removal must wait for the abort.
    for (const UCHAR removal : {IRP_MN_SURPRISE_REMOVAL, IRP_MN_REMOVE_DEVICE}) {
        StartedStack stack;
        // The only open stream is in the last slot.
        for (int i = 0; i < 3; ++i)
            TestStream(stack, kCapture, KSSTATE_STOP).State();
        TestStream stream(stack, kCapture, KSSTATE_RUN);
        Frame& frame = stream.Queue();
        stack.below.On("Stop", {.timing = Timing::kHeld});
        stream.Abort();
        stack.WaitUntilHeld(1);

        auto removed = stack.StartBlockingCall([&] { return stack.Pnp(removal); });
        // The stop request is still the last line, so the removal has not been passed down.
        EXPECT_EQ(stack.below.TakeLog().back(), "Stop #1");
        stack.below.ReleaseHeld();
        EXPECT_EQ(removed.get(), STATUS_SUCCESS);
        EXPECT_TRUE(frame.IsComplete());
    }
}

TEST(Removal, DuringTrafficLeavesTheClientAbleToStopAndClose) {
    for (const UCHAR removal : {IRP_MN_SURPRISE_REMOVAL, IRP_MN_REMOVE_DEVICE}) {
        StartedStack stack;
        // Two frames take turns: the newer is attached before the older is finished, and the older
        // is then free for the next round. Count 1 reads into frames[1], count 2 into frames[0].
        Frame frames[] = {Frame(kTsFrameBytes), Frame(kTsFrameBytes)};
        TestStream stream(stack, kCapture, KSSTATE_RUN);
        stack.below.StopLogging();
        Frame* oldest = &stream.Read(frames[0]);
        std::latch flowing(1);
        auto traffic = std::async(std::launch::async, [&] {
            for (int count = 1;; ++count) {
                Frame& newest = stream.Read(frames[count % 2]);
                // A read that completes at once has failed, which ends the traffic. `oldest` is
                // then still attached, and the stop below has to cancel it.
                if (newest.IsComplete())
                    return newest.Wait();
                stream.Finish();
                EXPECT_EQ(std::exchange(oldest, &newest)->Wait(), STATUS_SUCCESS);
                // Counts down once, at the tenth frame, so the removal meets a flow that is well
                // under way.
                if (count == 10)
                    flowing.count_down();
            }
        });

        // Once the class driver has seen the removal, it fails every request.
        flowing.wait();
        stack.below.SetPolicy([gone = false](std::string_view name) mutable {
            const bool is_removal = name == "SurpriseRemoval" || name == "RemoveDevice";
            // Stays set from the first removal request on. The removal itself still succeeds.
            gone |= is_removal;
            return Answer{gone && !is_removal ? STATUS_NO_SUCH_DEVICE : STATUS_SUCCESS};
        });
        EXPECT_EQ(stack.Pnp(removal), STATUS_SUCCESS);
        EXPECT_EQ(traffic.get(), STATUS_NO_SUCH_DEVICE);

        // The requests that the stop sends down now fail, yet it must succeed and give the last
        // frame back.
        EXPECT_EQ(stream.SetState(KSSTATE_STOP), STATUS_SUCCESS);
        EXPECT_EQ(oldest->Wait(), STATUS_CANCELLED);
        EXPECT_EQ(stream.Close(), STATUS_SUCCESS);
    }
}

}  // namespace
}  // namespace vantrel::test
