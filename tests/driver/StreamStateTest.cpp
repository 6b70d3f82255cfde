#include "tests/driver/TestStack.h"

namespace vantrel::test {
namespace {

TEST(StreamState, ChangesOutOfTheUsualOrder) {
    const struct {
        ULONG from;
        ULONG to;
        NTSTATUS status;
        Lines sent;
    } cases[] = {
        {KSSTATE_STOP, KSSTATE_STOP, STATUS_SUCCESS, {}},
        {KSSTATE_STOP, KSSTATE_PAUSE, STATUS_INSUFFICIENT_RESOURCES, {}},
        {KSSTATE_STOP, KSSTATE_RUN, STATUS_INVALID_PARAMETER, {}},
        {KSSTATE_ACQUIRE, KSSTATE_RUN, STATUS_SUCCESS, {"Listen #1"}},
        {KSSTATE_PAUSE, KSSTATE_ACQUIRE, STATUS_SUCCESS, {}},
        {KSSTATE_RUN, KSSTATE_ACQUIRE, STATUS_SUCCESS, {}},
        {KSSTATE_RUN, KSSTATE_RUN, STATUS_SUCCESS, {}},
        {KSSTATE_RUN, 4, STATUS_NOT_SUPPORTED, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.from << " to " << test.to);
        StartedStack stack;
        const TestStream stream(stack, kCapture, test.from);
        EXPECT_EQ(stream.SetState(test.to), test.status);
        EXPECT_EQ(stream.State(), test.status == STATUS_SUCCESS ? test.to : test.from);
        EXPECT_EQ(stack.below.TakeLog(), test.sent);
    }
}

TEST(StreamState, WhatRunsAlreadyIsNotStartedAgain) {
    StartedStack stack;
    const TestStream stream(stack, kCapture, KSSTATE_ACQUIRE);
    for (const ULONG state : {KSSTATE_RUN, KSSTATE_ACQUIRE, KSSTATE_RUN})
        EXPECT_EQ(stream.SetState(state), STATUS_SUCCESS);
    EXPECT_EQ(stack.below.TakeLog(), Lines{"Listen #1"});
}

TEST(StreamState, AcquireNeedsBuffersForItsOwnDirection) {
    AVCSTRM_FORMAT_INFO format = Mpeg2TsFormat();
    format.NumOfRcvBuffers = 0;
    StartedStack stack;
    EXPECT_EQ(TestStream(stack, kCapture, KSSTATE_STOP, format).SetState(KSSTATE_ACQUIRE),
              STATUS_UNSUCCESSFUL);
    EXPECT_EQ(TestStream(stack, kRender, KSSTATE_STOP, format).SetState(KSSTATE_ACQUIRE), STATUS_SUCCESS);
}

TEST(StreamState, FrameThatFinishesBeforeTheStartReturnsIsDelivered) {
    for (const auto& [data_flow, start] : {std::pair{kCapture, "Listen"}, {kRender, "Talk"}}) {
        StartedStack stack;
        TestStream stream(stack, data_flow, KSSTATE_PAUSE);
        Frame& frame = stream.Queue();

        stack.below.On(start, {kRefused});
        EXPECT_EQ(stream.SetState(KSSTATE_RUN), kRefused);
        EXPECT_EQ(stream.State(), KSSTATE_PAUSE);
        EXPECT_FALSE(InstanceOf(stream).IsochActive.Load());

        stack.below.On(start, {.meanwhile = [&] { EXPECT_EQ(stream.Finish(), kCipAccepted); }});
        EXPECT_EQ(stream.SetState(KSSTATE_RUN), STATUS_SUCCESS);
        ASSERT_TRUE(frame.IsComplete());
        EXPECT_EQ(frame.Wait(), STATUS_SUCCESS);
    }
}

TEST(StreamState, FramesAreCancelledThoughTheStopRequestFails) {
    StartedStack stack;
    TestStream stream(stack, kCapture, KSSTATE_RUN);
    Frame& first = stream.Queue();
    Frame& second = stream.Queue();
    stack.below.On("Stop", {kRefused});

    EXPECT_EQ(stream.SetState(KSSTATE_STOP), STATUS_SUCCESS);
    ASSERT_TRUE(first.IsComplete() && second.IsComplete());
    EXPECT_EQ(first.Wait(), STATUS_CANCELLED);
    EXPECT_EQ(second.Wait(), STATUS_CANCELLED);
    EXPECT_EQ(stream.Close(), STATUS_SUCCESS);
}

TEST(StreamState, StopRewritesTheDiagnosticLevelBeforeItDisconnects) {
    const std::string get_error = "Plugward : Error at AVCStrmGetUnitDiagLevel\n";
    const std::string set_error = "Plugward : Error at AVCStrmSetUnitDiagLevel\n";
    const auto level = [](const std::string& digits) {
        return "Plugward : Unit Diag Level = 000000" + digits + "\n";
    };
    const auto count = [](const std::string& digits) { return "Plugward : p2pc = " + digits + "\n"; };
    const struct {
        ULONG connections;
        const char* failing;
        std::string written;
        Lines printed;
    } cases[] = {
        {1, "", "0", {level("a1"), count("1"), level("00")}},
        {2, "", "0xa9", {level("a1"), count("2"), level("a9")}},
        {3, "GetDiagLevel", "0x8", {get_error, level("00"), count("3"), level("08")}},
        {3, "GetPlugState", "0", {level("a1"), level("00")}},
        {3, "SetDiagLevel", "0xa9", {level("a1"), count("3"), level("a9"), set_error}},
    };
    for (const auto& test : cases) {
        StartedStack stack;
        const TestStream stream(stack, kCapture, KSSTATE_ACQUIRE);
        stack.below.bus.diag_level = 0xA1;
        stack.below.bus.point_to_point_connections = test.connections;
        stack.below.On(test.failing, {kRefused});

        EXPECT_EQ(stream.SetState(KSSTATE_STOP), STATUS_SUCCESS);
        EXPECT_EQ(stack.below.TakeLog(),
                  (Lines{"GetDiagLevel level=6", "GetPlugState out0",
                         "SetDiagLevel level=1 value=" + test.written, "Disconnect #1"}));
        EXPECT_EQ(stack.kernel.DebugOutput(), test.printed);
    }
}

}  // namespace
}  // namespace vantrel::test
