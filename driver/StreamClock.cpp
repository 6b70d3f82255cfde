#include "driver/StreamClock.h"

namespace plugward {

namespace {

constexpr ULONG kCyclesPerSecond = 8000;
constexpr ULONG kTimePerCycle = 1250;  // 125 µs in 100-ns units
/// Eight seconds, although the cycle time's seconds run to 127: clients know the times this gives.
constexpr ULONG kLongestCycleStep = 64000;

ULONG CycleCount(ULONG cycle_time) {
    const ULONG seconds = cycle_time >> 25;
    const ULONG cycles = cycle_time >> 12 & 0x1FFF;
    return seconds * kCyclesPerSecond + cycles;
}

ULONG ClockStep(const StreamInstance& stream, ULONG cycle_count, bool after_gap) {
    const ULONG frame_time = stream.Format->AvgTimePerFrame;
    if (stream.Resync)
        return stream.Flow->FramesDone > 1 ? frame_time : 0;

    ULONG cycles = cycle_count - stream.LastCycleCount;
    if (cycle_count <= stream.LastCycleCount)
        cycles += kLongestCycleStep;
    const ULONG elapsed = Min(cycles, kLongestCycleStep) * kTimePerCycle;
    return after_gap ? elapsed : Min(elapsed, frame_time);
}

/// At 29.97 frames per second for SDDV NTSC and 25 for all others, with one cycle of tolerance.
LONGLONG FrameNumberAt(LONGLONG time, AVCSTRM_FORMAT format) {
    time += kTimePerCycle;
    return (format == AVCSTRM_FORMAT_SDDV_NTSC ? time * 3 / 1001000 : time / 400000) + 1;
}

void SetTimes(KSSTREAM_HEADER& header, LONGLONG time, LONGLONG duration) {
    header.PresentationTime.Time = time;
    header.PresentationTime.Numerator = 1;
    header.PresentationTime.Denominator = 1;
    header.Duration = duration;
}

}  // namespace

void StampCapturedFrame(const FrameSlot& slot) {
    StreamInstance& stream = *slot.Stream;
    FlowRecord& flow = *stream.Flow;
    KSSTREAM_HEADER& header = *slot.KsHeader;
    ++flow.FrameNumber;
    if (!slot.ClockMaster) {
        SetTimes(header, 0, 0);
        return;
    }

    const ULONG cycle_count = CycleCount(slot.CipFrame.Timestamp);
    const bool after_gap = slot.CipFrame.Status == CIP_STATUS_FIRST_FRAME;
    flow.StreamTime += ClockStep(stream, cycle_count, after_gap);
    stream.LastCycleCount = cycle_count;
    stream.Resync = !stream.IsochActive.Load();  // behind a frame notified late, the pause is still to come

    const LONGLONG number = FrameNumberAt(flow.StreamTime, stream.Format->AVCStrmFormat);
    const bool frames_missed = number > flow.FrameNumber;
    if (frames_missed)
        flow.FrameNumber = number;

    SetTimes(header, flow.StreamTime, stream.Format->AvgTimePerFrame);
    header.OptionsFlags |= KSSTREAM_HEADER_OPTIONSF_TIMEVALID | KSSTREAM_HEADER_OPTIONSF_DURATIONVALID;
    if (after_gap || frames_missed)
        header.OptionsFlags |= KSSTREAM_HEADER_OPTIONSF_DATADISCONTINUITY;
}

}  // namespace plugward
