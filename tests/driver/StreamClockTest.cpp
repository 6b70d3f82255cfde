// The times, frame numbers and flags of captured frames. A frame lasts 333667 units, or 267 cycles of 1250.

#include "tests/driver/TestStack.h"

namespace vantrel::test {
namespace {

constexpr ULONG kGood = CIP_STATUS_SUCCESS, kFirst = CIP_STATUS_FIRST_FRAME;
constexpr ULONG kTimed = 0x111, kTimedAfterGap = 0x115;

struct Tick {
    ULONG seconds;
    ULONG cycles;
    ULONG status;
    // What the frame gets.
    LONGLONG time;
    LONGLONG number;
    ULONG flags;
};

void ExpectTicks(TestStream& stream, std::initializer_list<Tick> ticks) {
    for (const Tick& tick : ticks) {
        SCOPED_TRACE(testing::Message() << "at " << tick.seconds << ':' << tick.cycles);
        Frame& frame = stream.Queue();
        constexpr ULONG kOffsetInCycle = 0xBFF;
        ASSERT_EQ(stream.Finish(tick.status, tick.seconds << 25 | tick.cycles << 12 | kOffsetInCycle),
                  kCipAccepted);

        const KSSTREAM_HEADER& header = frame.header;
        EXPECT_EQ(header.PresentationTime.Time, tick.time);
        EXPECT_EQ(InstanceOf(stream).Flow->FrameNumber, tick.number);
        EXPECT_EQ(header.OptionsFlags, tick.flags);
        EXPECT_EQ(std::tuple(header.PresentationTime.Numerator, header.PresentationTime.Denominator,
                             header.Duration),
                  std::tuple(1, 1, 333667));
    }
}

TEST(StreamClock, FollowsTheCycleTime) {
    StartedStack stack;
    TestStream stream(stack, kCapture, KSSTATE_RUN, DvNtscFormat());
    ExpectTicks(stream, {
                            {5, 7800, kFirst, 0, 1, kTimedAfterGap},
                            {6, 66, kGood, 332'500, 2, kTimed},
                            {6, 333, kGood, 666'167, 3, kTimed},    // never more than a frame's time
                            {6, 333, kGood, 999'834, 4, kTimed},    // nor for the same cycle
                            {6, 343, kGood, 1'012'334, 5, kTimed},  // early: the number rises all the same
                            {7, 343, kFirst, 11'012'334, 34, kTimedAfterGap},   // a gap counts in full,
                            {127, 0, kFirst, 91'012'334, 273, kTimedAfterGap},  // up to eight seconds
                            {0, 1, kFirst, 171'012'334, 513, kTimedAfterGap},   // as does the wrap
                            {7, 7999, kFirst, 251'009'834, 753, kTimedAfterGap},
                            {0, 9, kGood, 251'022'334, 754, kTimed},  // a wrap at eight seconds is ten cycles
                        });
}

TEST(StreamClock, CountsEveryOtherFormatAt25FramesASecond) {
    AVCSTRM_FORMAT_INFO other_dv = DvNtscFormat();
    other_dv.AVCStrmFormat = AVCSTRM_FORMAT{3};
    StartedStack stack;
    for (const AVCSTRM_FORMAT_INFO& format : {Mpeg2TsFormat(), other_dv}) {
        TestStream stream(stack, kCapture, KSSTATE_RUN, format);
        ExpectTicks(stream,
                    {{1, 0, kGood, 0, 1, kTimed},
                     {1, 7998, kFirst, 9'997'500, 25, kTimedAfterGap},
                     {2, 7999, kFirst, 19'998'750, 51, kTimedAfterGap}});  // one cycle early is in time
    }
}

TEST(StreamClock, GoesOnAfterAPauseAndStartsAgainAfterAStop) {
    StartedStack stack;
    TestStream stream(stack, kCapture, KSSTATE_RUN, DvNtscFormat());
    ExpectTicks(stream, {{1, 0, kGood, 0, 1, kTimed}, {1, 267, kGood, 333'667, 2, kTimed}});

    // The pause takes the number back to 0, so the next frame's looks like a jump.
    stream.SetState(KSSTATE_PAUSE);
    stream.SetState(KSSTATE_RUN);
    ExpectTicks(stream, {{1, 270, kGood, 667'334, 3, kTimedAfterGap}, {1, 536, kGood, 999'834, 4, kTimed}});

    stream.SetState(KSSTATE_STOP);
    stream.SetState(KSSTATE_ACQUIRE);
    EXPECT_EQ(InstanceOf(stream).Flow->FrameNumber, 4);
    stream.SetState(KSSTATE_PAUSE);
    stream.SetState(KSSTATE_RUN);
    ExpectTicks(stream, {{9, 0, kGood, 0, 1, kTimed}});
}

TEST(StreamClock, GivesNoTimesToAClientThatProvidesNoClock) {
    StartedStack stack;
    Frame frame(kTsFrameBytes);
    frame.block.CommandData.BufferStruct.ClockProvider = FALSE;
    KSSTREAM_HEADER& header = frame.header;
    header.PresentationTime = {7, 7, 7};
    header.Duration = header.OptionsFlags = 7;
    TestStream stream(stack, kCapture, KSSTATE_RUN);
    stream.Read(frame);
    stream.Finish(kFirst, 0x12345678);

    const auto& time = header.PresentationTime;
    EXPECT_EQ(std::tuple(time.Time, time.Numerator, time.Denominator, header.Duration),
              std::tuple(0, 1, 1, 0));
    EXPECT_EQ(header.OptionsFlags, KSSTREAM_HEADER_OPTIONSF_SPLICEPOINT);
    EXPECT_EQ(InstanceOf(stream).Flow->FrameNumber, 1);
}

}  // namespace
}  // namespace vantrel::test
