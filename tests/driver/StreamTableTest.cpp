// Opening and closing streams.

#include "tests/driver/TestStack.h"

namespace vantrel::test {
namespace {

TEST(Open, RefusesAFormatThatCannotWork) {
    using Format = AVCSTRM_FORMAT_INFO;
    void (*const flaws[])(Format&) = {
        [](Format& format) { format.SizeOfThisBlock = 56; },
        [](Format& format) { format.SrcPacketsPerFrame = 0; },
        [](Format& format) { format.NumOfRcvBuffers = format.NumOfXmtBuffers = 0; },
        [](Format& format) { format.BlockPeriod = 0; },
        [](Format& format) { format.cipHdr1 = 0xFF00FFFF; },
        [](Format& format) { format.SrcPacketsPerFrame = MAXULONG / 192 + 1; },
        [](Format& format) { format.NumOfRcvBuffers = MAXULONG / sizeof(FrameSlot) + 1; },
    };
    StartedStack stack;
    Stream stream{stack.filter};
    for (const auto& flaw : flaws) {
        Format format = Mpeg2TsFormat();
        flaw(format);
        EXPECT_EQ(stream.Open(kCapture, format), STATUS_INVALID_PARAMETER) << &flaw - flaws;
        EXPECT_EQ(stream.context, nullptr);
    }
    EXPECT_EQ(stream.Call(AVCSTRM_OPEN), STATUS_INVALID_PARAMETER) << "without a format";
}

TEST(Open, RendersToTheLastInputPlugOrElseTheFirst) {
    const struct {
        ULONG data_flow;
        ULONG input_plugs;
        NTSTATUS query_answer;
        const char* request;
    } cases[] = {
        {kCapture, 5, STATUS_SUCCESS, "GetPlugHandle number=0 type=0"},
        {kRender, 5, STATUS_SUCCESS, "GetPlugHandle number=4 type=1"},
        {0, 5, STATUS_SUCCESS, "GetPlugHandle number=4 type=1"},
        {kRender, 0, STATUS_SUCCESS, "GetPlugHandle number=0 type=1"},
        {kRender, 5, kRefused, "GetPlugHandle number=0 type=1"},
        {kRender, 5, NTSTATUS{1}, "GetPlugHandle number=0 type=1"},  // a success, but not the plain one
    };
    StartedStack stack;
    for (const auto& test : cases) {
        stack.below.bus.input_plugs = test.input_plugs;
        stack.below.On("GetUnitCapabilities", {test.query_answer});
        Stream stream{stack.filter};
        EXPECT_EQ(stream.Open(test.data_flow, Mpeg2TsFormat()), STATUS_SUCCESS);
        EXPECT_EQ(stack.below.TakeLog().back(), test.request);
        stream.Close();
    }
}

TEST(Open, FifthStreamHasToWaitForAFreeSlot) {
    StartedStack stack;
    std::vector<Stream> streams(4, Stream{stack.filter});
    for (Stream& stream : streams)
        EXPECT_EQ(stream.Open(kCapture, Mpeg2TsFormat()), STATUS_SUCCESS);
    stack.below.TakeLog();

    EXPECT_EQ(Stream{stack.filter}.Open(kCapture, Mpeg2TsFormat()), STATUS_INSUFFICIENT_RESOURCES);
    EXPECT_EQ(stack.below.TakeLog(), Lines{});

    EXPECT_EQ(streams[1].Close(), STATUS_SUCCESS);
    EXPECT_EQ(streams[1].Open(kRender, DvNtscFormat()), STATUS_SUCCESS);
    for (const Stream& stream : streams)
        EXPECT_EQ(stream.Close(), STATUS_SUCCESS);
}

TEST(Open, OfSixThatOverlapFourSucceed) {
    StartedStack stack;
    stack.below.On("GetPlugHandle", {.timing = Timing::kHeld});
    std::vector<Stream> streams(6, Stream{stack.filter});
    std::vector<std::future<NTSTATUS>> opens;
    opens.reserve(streams.size());
    for (Stream& stream : streams)
        opens.push_back(std::async(std::launch::async, &Stream::Open, &stream, kCapture, Mpeg2TsFormat()));
    stack.WaitUntilHeld(streams.size());
    stack.below.ReleaseHeld();

    std::map<NTSTATUS, int> opened, closed;
    for (auto& open : opens)
        ++opened[open.get()];
    for (const Stream& stream : streams)
        ++closed[stream.Close()];
    EXPECT_EQ(opened, (std::map<NTSTATUS, int>{{STATUS_SUCCESS, 4}, {STATUS_INSUFFICIENT_RESOURCES, 2}}));
    EXPECT_EQ(closed[STATUS_SUCCESS], 4);
}

TEST(StreamRequest, NeedsABlockAKnownFunctionAndAnOpenStream) {
    StartedStack stack;
    const TestStream open(stack, kCapture, KSSTATE_RUN);
    const TestStream closed(stack, kCapture, KSSTATE_STOP);
    ASSERT_EQ(closed.Close(), STATUS_SUCCESS);

    EXPECT_EQ(stack.Send(StreamLocation(nullptr)), STATUS_INVALID_PARAMETER);
    EXPECT_EQ(open.Call(AVCSTRM_FUNCTION{0x104}), STATUS_INVALID_PARAMETER);
    for (void* context : {static_cast<void*>(nullptr), reinterpret_cast<void*>(8), closed.context}) {
        for (const auto function : {AVCSTRM_READ, AVCSTRM_WRITE, AVCSTRM_ABORT_STREAMING, AVCSTRM_CLOSE,
                                    AVCSTRM_GET_STATE, AVCSTRM_SET_STATE})
            EXPECT_EQ((Stream{stack.filter, context}.Call(function)), STATUS_INVALID_PARAMETER) << function;
    }
}

TEST(Close, CancelsTheFramesAndWaitsForThemButDoesNotDisconnect) {
    StartedStack stack;
    TestStream stream(stack, kRender, KSSTATE_RUN);
    Frame& frame = stream.Queue();
    stack.below.TakeLog();
    stack.below.On("CancelFrame", {.timing = Timing::kHeld});

    auto close = stack.StartBlockingCall([&] { return stream.Close(); });
    EXPECT_EQ(stream.Close(), STATUS_INVALID_PARAMETER) << "a second close meanwhile";
    stack.below.ReleaseHeld();
    EXPECT_EQ(close.get(), STATUS_SUCCESS);

    EXPECT_TRUE(frame.IsComplete());
    EXPECT_EQ(frame.Wait(), STATUS_CANCELLED);
    EXPECT_EQ(stack.below.TakeLog(), (Lines{"Stop #1", "CancelFrame #1"}));
}

TEST(Close, WaitsForAnotherRequestOfTheStream) {
    StartedStack stack;
    const TestStream stream(stack, kCapture, KSSTATE_STOP);
    stack.below.On("Connect", {.timing = Timing::kHeld});

    auto acquire = stack.StartBlockingCall([&] { return stream.SetState(KSSTATE_ACQUIRE); });
    auto close = stack.StartBlockingCall([&] { return stream.Close(); });
    stack.below.ReleaseHeld();
    EXPECT_EQ(acquire.get(), STATUS_SUCCESS);
    EXPECT_EQ(close.get(), STATUS_SUCCESS);
}

}  // namespace
}  // namespace vantrel::test
