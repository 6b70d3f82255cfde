/*
 * Checks that an abort returns at once and cancels the attached frames from a work item, while the
 * stream keeps its state. The fixture offers two ways to catch an abort midway: BeginSlowAbort
 * stops it at its stop request, and CallAheadOfAbort keeps its work item from starting. The tests
 * then let another read, abort, close or state change cross it.
 */
#include "tests/driver/TestStack.h"

namespace vantrel::test {
namespace {

/// A running capture with one read out.
class Abort : public testing::Test {
protected:
    // The members are set up first, so this drops the log of opening, running and the first read.
    Abort() { stack_.below.TakeLog(); }

    /// Leaves an abort waiting for the answer to its stop request.
    void BeginSlowAbort() {
        stack_.below.On("Stop", {.timing = Timing::kHeld});
        EXPECT_EQ(stream_.Abort(), STATUS_SUCCESS);
        stack_.WaitUntilHeld(1);
        // The request already held stays held; only later stop requests are answered normally.
        stack_.below.On("Stop", {});
    }

    /// Makes the call while an abort's work item waits for a worker, which it gets once the call waits too.
    NTSTATUS CallAheadOfAbort(const std::function<NTSTATUS()>& call) {
        std::promise<void> busy_workers;
        // This item blocks the work queue until the promise is set, so the abort's item, posted
        // next, cannot start before the call does.
        stack_.kernel.WorkQueue().Post([released = busy_workers.get_future().share()] { released.wait(); });
        EXPECT_EQ(stream_.Abort(), STATUS_SUCCESS);
        auto result = stack_.StartBlockingCall(call);
        busy_workers.set_value();
        return result.get();
    }

    StartedStack stack_;
    TestStream stream_{stack_, kCapture, KSSTATE_RUN};
    Frame& frame_ = stream_.Queue();
};

TEST_F(Abort, CancelsInTheBackgroundAndKeepsTheState) {
    BeginSlowAbort();
    EXPECT_FALSE(frame_.IsComplete());
    EXPECT_EQ(stream_.Queue().Wait(), STATUS_CANCELLED);
    {
        // The second abort joins the one under way, and so must not allocate.
        const NoAllocationScope no_second_work_item;
        EXPECT_EQ(stream_.Abort(), STATUS_SUCCESS);
    }

    stack_.below.ReleaseHeld();
    stack_.kernel.WorkQueue().WaitUntilIdle();
    EXPECT_EQ(frame_.Wait(), STATUS_CANCELLED);
    // One stop and one cancel stand for two aborts and two reads, as the second read was refused
    // before it was attached.
    EXPECT_EQ(stack_.below.TakeLog(), (Lines{"Stop #1", "CancelFrame #1"}));
    EXPECT_EQ(stream_.State(), KSSTATE_RUN);

    // A later read waits for the transfer to be started again.
    Frame& later = stream_.Queue();
    EXPECT_EQ(stream_.Finish(), std::nullopt);
    stream_.SetState(KSSTATE_PAUSE);
    stream_.SetState(KSSTATE_RUN);
    EXPECT_EQ(stream_.Finish(), kCipAccepted);
    EXPECT_EQ(later.Wait(), STATUS_SUCCESS);
}

TEST_F(Abort, WithoutAWorkItemFailsAndCanBeRepeated) {
    // Index 0 is the next allocation, here the abort's work item.
    stack_.kernel.FailAllocation(0);
    EXPECT_EQ(stream_.Abort(), STATUS_INSUFFICIENT_RESOURCES);
    EXPECT_EQ(stack_.below.TakeLog(), Lines{});

    EXPECT_EQ(stream_.Abort(), STATUS_SUCCESS);
    EXPECT_EQ(frame_.Wait(), STATUS_CANCELLED);
}

TEST_F(Abort, ThatHasNotBegunYetHoldsUpTheClose) {
    EXPECT_EQ(CallAheadOfAbort([&] { return stream_.Close(); }), STATUS_SUCCESS);
    EXPECT_EQ(frame_.Wait(), STATUS_CANCELLED);
}

TEST_F(Abort, ThatHasNotBegunYetSparesTheNextRun) {
    const auto restart = [&] {
        for (const ULONG state : {KSSTATE_STOP, KSSTATE_ACQUIRE, KSSTATE_PAUSE})
            stream_.SetState(state);
        return stream_.SetState(KSSTATE_RUN);
    };
    EXPECT_EQ(CallAheadOfAbort(restart), STATUS_SUCCESS);
    // The late work item gets its chance to do harm before the new read is queued; the accepted
    // frame then shows that the new run goes on.
    stack_.kernel.WorkQueue().WaitUntilIdle();
    stream_.Queue();
    EXPECT_EQ(stream_.Finish(), kCipAccepted);
}

TEST_F(Abort, AndAStopThatOverlapsItCancelEachFrameOnce) {
    BeginSlowAbort();
    auto stop = stack_.StartBlockingCall([&] { return stream_.SetState(KSSTATE_STOP); });
    stack_.below.ReleaseHeld();

    EXPECT_EQ(stop.get(), STATUS_SUCCESS);
    // Both the abort and the stop want the frame cancelled, yet CancelFrame appears once. The
    // diagnostic requests and the disconnect belong to the stop.
    EXPECT_EQ(stack_.below.TakeLog(),
              (Lines{"Stop #1", "CancelFrame #1", "GetDiagLevel level=6", "GetPlugState out0",
                     "SetDiagLevel level=1 value=0", "Disconnect #1"}));
}

}  // namespace
}  // namespace vantrel::test
