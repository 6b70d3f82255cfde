#pragma once

// The AV/C streaming requests that the client above sends. The client relies on these layouts.

#include "driver/Kernel.h"

namespace plugward {

constexpr ULONG IOCTL_AVCSTRM_CLASS = 0x22024D;

enum AVCSTRM_FUNCTION : ULONG {
    AVCSTRM_READ = 0,
    AVCSTRM_WRITE = 1,
    AVCSTRM_ABORT_STREAMING = 2,
    AVCSTRM_OPEN = 0x100,
    AVCSTRM_CLOSE = 0x101,
    AVCSTRM_GET_STATE = 0x102,
    AVCSTRM_SET_STATE = 0x103,
};

/// The values up to kLastDvFormat that have no name here are further DV formats.
enum AVCSTRM_FORMAT : ULONG {
    AVCSTRM_FORMAT_SDDV_NTSC = 0,
    AVCSTRM_FORMAT_MPEG2TS = 2,
    kLastDvFormat = 6,
};

struct AVCSTRM_FORMAT_INFO {
    ULONG SizeOfThisBlock;
    AVCSTRM_FORMAT AVCStrmFormat;
    ULONG cipHdr1;
    ULONG cipHdr2;
    ULONG SrcPacketsPerFrame;
    ULONG FrameSize;
    ULONG NumOfRcvBuffers;
    ULONG NumOfXmtBuffers;
    ULONG OptionFlags;      ///< Non-zero: capture strips the source packet header.
    ULONG AvgTimePerFrame;  ///< 100-ns units
    ULONG BlockPeriod;
    ULONG Reserved[4];
};

struct AVCSTRM_OPEN_STRUCT {
    ULONG DataFlow;  ///< KSPIN_DATAFLOW, unchecked
    AVCSTRM_FORMAT_INFO* AVCFormatInfo;
    void* AVCStreamContext;
    HANDLE LocalPlug;
};

struct AVCSTRM_BUFFER_STRUCT {
    ULONG ClockProvider;
    HANDLE ClockHandle;
    KSSTREAM_HEADER* StreamHeader;
    void* FrameBuffer;
    void* ClientContext;
};

struct AVC_STREAM_REQUEST_BLOCK {
    ULONG SizeOfThisBlock;
    ULONG Version;
    AVCSTRM_FUNCTION Function;
    ULONG Flags;
    NTSTATUS Status;  ///< Never written: the result travels in the IRP.
    void* AVCStreamContext;
    void* ClientContexts[4];
    ULONG Reserved[4];
    union {
        AVCSTRM_BUFFER_STRUCT BufferStruct;
        AVCSTRM_OPEN_STRUCT OpenStruct;
        ULONG StreamState;  ///< KSSTATE, unchecked
    } CommandData;
};

static_assert(sizeof(AVCSTRM_FORMAT_INFO) == 60);
static_assert(sizeof(AVCSTRM_OPEN_STRUCT) == ByPointerWidth(16, 32));
static_assert(sizeof(AVCSTRM_BUFFER_STRUCT) == ByPointerWidth(20, 40));
static_assert(offsetof(AVC_STREAM_REQUEST_BLOCK, AVCStreamContext) == ByPointerWidth(20, 24));
static_assert(offsetof(AVC_STREAM_REQUEST_BLOCK, CommandData) == ByPointerWidth(56, 80));

}  // namespace plugward
