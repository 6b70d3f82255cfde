// Reads and writes that are refused, fail, or cross another event.

#include <array>

#include "tests/driver/TestStack.h"

namespace vantrel::test {
namespace {

// Each row spoils or flags one frame and submits it to a stream in the given state. The frame must
// be complete when the call returns, and no request may have gone down.
TEST(FrameRequest, IsCheckedBeforeAnythingIsSent) {
    using Change = void (*)(Frame&);
    const Change none = [](Frame&) {};
    const Change one_byte_short = [](Frame& frame) { --frame.header.FrameExtent; };
    const Change no_header = [](Frame& frame) {
        frame.block.CommandData.BufferStruct.StreamHeader = nullptr;
    };
    const Change no_buffer = [](Frame& frame) { frame.block.CommandData.BufferStruct.FrameBuffer = nullptr; };
    // A data flow of 0 fits neither function, so reads and writes are both refused. The short
    // frame on a stopped stream shows that the size is checked before the state: it is invalid,
    // not cancelled. An end-of-stream write succeeds even when stopped and without a buffer, while
    // the same flag on a read changes nothing.
    const struct {
        ULONG data_flow;
        ULONG state;
        AVCSTRM_FUNCTION function;
        Change change;
        NTSTATUS status;
        ULONG header_flags = 0;
    } cases[] = {
        {kCapture, KSSTATE_RUN, AVCSTRM_WRITE, none, STATUS_INVALID_PARAMETER},
        {kRender, KSSTATE_RUN, AVCSTRM_READ, none, STATUS_INVALID_PARAMETER},
        {0, KSSTATE_RUN, AVCSTRM_READ, none, STATUS_INVALID_PARAMETER},
        {0, KSSTATE_RUN, AVCSTRM_WRITE, none, STATUS_INVALID_PARAMETER},
        {kCapture, KSSTATE_RUN, AVCSTRM_READ, no_header, STATUS_INVALID_PARAMETER},
        {kRender, KSSTATE_RUN, AVCSTRM_WRITE, no_header, STATUS_INVALID_PARAMETER},
        {kCapture, KSSTATE_RUN, AVCSTRM_READ, no_buffer, STATUS_INVALID_PARAMETER},
        {kCapture, KSSTATE_STOP, AVCSTRM_READ, one_byte_short, STATUS_INVALID_PARAMETER},
        {kCapture, KSSTATE_ACQUIRE, AVCSTRM_READ, none, STATUS_CANCELLED},
        {kRender, KSSTATE_STOP, AVCSTRM_WRITE, none, STATUS_CANCELLED},
        {kRender, KSSTATE_STOP, AVCSTRM_WRITE, no_buffer, STATUS_SUCCESS,
         KSSTREAM_HEADER_OPTIONSF_ENDOFSTREAM},
        {kRender, KSSTATE_RUN, AVCSTRM_WRITE, none, STATUS_SUCCESS, KSSTREAM_HEADER_OPTIONSF_TYPECHANGED},
        {kCapture, KSSTATE_STOP, AVCSTRM_READ, none, STATUS_CANCELLED, KSSTREAM_HEADER_OPTIONSF_ENDOFSTREAM},
    };
    StartedStack stack;
    for (const auto& test : cases) {
        // The trace shows the row's index, since the rows have no names.
        SCOPED_TRACE(&test - cases);
        Frame frame(kTsFrameBytes);
        frame.header.OptionsFlags = test.header_flags;
        test.change(frame);
        const TestStream stream(stack, test.data_flow, test.state);
        // Asserted, because Wait on a frame left pending could hang the test.
        ASSERT_TRUE(stream.Submit(test.function, frame).IsComplete());
        EXPECT_EQ(frame.Wait(), test.status);
        EXPECT_EQ(stack.below.TakeLog(), Lines{});
    }
}

TEST(FrameRequest, NeedsAFreeSlotWhichARefusedAttachGivesBack) {
    StartedStack stack;
    TestStream stream(stack, kCapture, KSSTATE_RUN);
    // The refusal comes once during the call and once after it, as the slot may be given back on
    // either path.
    for (const Timing timing : {Timing::kAtOnce, Timing::kLater}) {
        stack.below.On("AttachFrame", {kRefused, timing});
        EXPECT_EQ(stream.Queue().Wait(), kRefused);
    }

    stack.below.On("AttachFrame", {});
    // Four frames fit only if both refused ones gave their slots back; the fifth finds none.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_FALSE(stream.Queue().IsComplete());
    EXPECT_EQ(stream.Queue().Wait(), STATUS_INSUFFICIENT_RESOURCES);
}

TEST(FrameRequest, MayFinishBeforeItsAttachRequestDoes) {
    AVCSTRM_FORMAT_INFO one_slot = Mpeg2TsFormat();
    // With a single slot, the second read has to use the same slot and the same IRP as the first.
    one_slot.NumOfRcvBuffers = 1;
    StartedStack stack;
    TestStream stream(stack, kCapture, KSSTATE_RUN, one_slot);
    const auto finish = [&] { EXPECT_EQ(stream.Finish(), kCipAccepted); };

    // `finish` runs while the attach request is below, so the read completes although the answer
    // to that request is held back.
    stack.below.On("AttachFrame", {STATUS_SUCCESS, Timing::kHeld, finish});
    EXPECT_EQ(stream.Queue().Wait(), STATUS_SUCCESS);

    // The slot is free, but its IRP is still below.
    stack.below.On("AttachFrame", {STATUS_SUCCESS, Timing::kAtOnce, finish});
    // Made on another thread, because the read has to wait for the IRP, which comes back only with
    // the release below.
    auto next = stack.StartBlockingCall([&] { return stream.Queue().Wait(); });
    stack.below.ReleaseHeld();
    EXPECT_EQ(next.get(), STATUS_SUCCESS);
}

TEST(FrameRequest, IsCancelledOnlyAfterItsAttachRequestHasComeBack) {
    StartedStack stack;
    TestStream stream(stack, kCapture, KSSTATE_RUN);
    stack.below.On("AttachFrame", {.timing = Timing::kHeld});
    Frame& frame = stream.Queue();

    // The stop cannot cancel a frame whose attach request is still unanswered, so it waits for the
    // release.
    auto stop = stack.StartBlockingCall([&] { return stream.SetState(KSSTATE_STOP); });
    stack.below.ReleaseHeld();
    EXPECT_EQ(stop.get(), STATUS_SUCCESS);
    EXPECT_EQ(frame.Wait(), STATUS_CANCELLED);
}

TEST(FrameRequest, NotifiedAfterAPauseIsDeliveredUntilTheCancellingBegins) {
    for (const ULONG data_flow : {kCapture, kRender}) {
        StartedStack stack;
        TestStream stream(stack, data_flow, KSSTATE_RUN);
        Frame &first = stream.Queue(), &second = stream.Queue(), &third = stream.Queue();
        stack.below.On("Stop", {kRefused});  // so the bus goes on
        // The pause succeeds although the class driver refuses to stop, which leaves the three
        // frames attached to a running bus.
        EXPECT_EQ(stream.SetState(KSSTATE_PAUSE), STATUS_SUCCESS);

        EXPECT_EQ(stream.Finish(), kCipAccepted);
        EXPECT_TRUE(first.IsComplete());
        EXPECT_TRUE(InstanceOf(stream).Resync) << "the pause still lies between this frame and the next";

        // Runs while a cancel request is below: from then on a notification must be turned away,
        // or a frame could be completed twice.
        stack.below.On("CancelFrame", {.meanwhile = [&] { EXPECT_NE(stream.Finish(), kCipAccepted); }});
        stream.SetState(KSSTATE_STOP);
        // The first frame was delivered after the pause, and the stop cancels the other two.
        // Comparing arrays shows the three results together.
        EXPECT_EQ((std::array{first.Wait(), second.Wait(), third.Wait()}),
                  (std::array{STATUS_SUCCESS, STATUS_CANCELLED, STATUS_CANCELLED}));
    }
}

TEST(FrameRequest, NotifiedWhileItsCancellationIsBelowIsCompletedOnce) {
    StartedStack stack;
    TestStream stream(stack, kCapture, KSSTATE_RUN);
    Frame& cancelled = stream.Queue();
    stack.below.On("CancelFrame", {.timing = Timing::kHeld});
    stream.Abort();
    // The cancel request is still held here, so the work item must not wait for its answer, or
    // this would never return.
    stack.kernel.WorkQueue().WaitUntilIdle();
    stack.below.On("CancelFrame", {});

    // The transfer runs again, with another frame attached, when the late notification comes.
    stream.SetState(KSSTATE_PAUSE);
    stream.SetState(KSSTATE_RUN);
    stream.Queue();
    // The notification is put together by hand from slot 0's own descriptor and context, so it
    // arrives whatever the simulated bus has attached.
    CIP_FRAME& descriptor = InstanceOf(stream).Flow->Pool[0].CipFrame;
    CIP_NOTIFY_INFO info{nullptr, descriptor.NotifyContext, &descriptor};
    // The refusal leaves the completion to the cancel request, which is still below.
    EXPECT_EQ(descriptor.pfnNotify(&info), kCipRefused);

    stack.below.ReleaseHeld();
    EXPECT_EQ(cancelled.Wait(), STATUS_CANCELLED);
}

TEST(FrameRequest, OnlyACapturedFrameWithAnUnknownStatusFails) {
    // A captured frame has both header fields cleared, even when it fails. A rendered one keeps
    // them and succeeds with either status.
    const struct {
        ULONG data_flow;
        ULONG frame_status;
        NTSTATUS status;
        ULONG header_fields;  ///< DataUsed and OptionsFlags, which were 1
    } cases[] = {
        {kCapture, CIP_STATUS_CORRUPT_FRAME, STATUS_SUCCESS, 0},
        {kCapture, 7, STATUS_UNSUCCESSFUL, 0},
        {kRender, CIP_STATUS_CORRUPT_FRAME, STATUS_SUCCESS, 1},
        {kRender, 7, STATUS_SUCCESS, 1},
    };
    StartedStack stack;
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        TestStream stream(stack, test.data_flow, KSSTATE_RUN);
        Frame& frame = stream.Queue();
        // Both start at 1, so that clearing them can be seen.
        frame.header.DataUsed = frame.header.OptionsFlags = 1;
        stream.Finish(test.frame_status);

        EXPECT_EQ(frame.Wait(), test.status);
        EXPECT_EQ(frame.header.DataUsed, test.header_fields);
        EXPECT_EQ(frame.header.OptionsFlags, test.header_fields);
        // The frame gets its number whatever its status, but FramesDone stays at 0 in each of
        // these cases, the successful ones included.
        EXPECT_EQ(InstanceOf(stream).Flow->FrameNumber, 1);
        EXPECT_EQ(InstanceOf(stream).Flow->FramesDone, 0);
    }
}

}  // namespace
}  // namespace vantrel::test
