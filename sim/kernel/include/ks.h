/*
 * Declares the stream states, data directions, header flags and the stream header itself, as plain
 * constants and data without any code.
 */
#pragma once

// The few kernel-streaming names that Plugward uses.

#include <wdm.h>

constexpr ULONG KSSTATE_STOP = 0, KSSTATE_ACQUIRE = 1, KSSTATE_PAUSE = 2, KSSTATE_RUN = 3;
constexpr ULONG KSPIN_DATAFLOW_IN = 1, KSPIN_DATAFLOW_OUT = 2;

// Each flag is a single bit, so several can be combined in OptionsFlags.
constexpr ULONG KSSTREAM_HEADER_OPTIONSF_SPLICEPOINT = 0x1, KSSTREAM_HEADER_OPTIONSF_DATADISCONTINUITY = 0x4,
                KSSTREAM_HEADER_OPTIONSF_TYPECHANGED = 0x8, KSSTREAM_HEADER_OPTIONSF_TIMEVALID = 0x10,
                KSSTREAM_HEADER_OPTIONSF_DURATIONVALID = 0x100, KSSTREAM_HEADER_OPTIONSF_ENDOFSTREAM = 0x200;

struct KSSTREAM_HEADER {
    struct {
        LONGLONG Time;
        ULONG Numerator;
        ULONG Denominator;
    } PresentationTime;
    LONGLONG Duration;
    ULONG FrameExtent;
    // By the streaming convention, the bytes in use out of the FrameExtent bytes that the buffer
    // holds.
    ULONG DataUsed;
    ULONG OptionsFlags;
};
