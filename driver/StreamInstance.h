#pragma once

#include "driver/AvcStreamInterface.h"
#include "driver/FramePool.h"
#include "driver/UpperExtension.h"

namespace plugward {

/// One DV or MPEG2-TS stream in one direction, carried by one IEC 61883 connection.
///
/// Lock order: StateLock; then StreamLock or RequestLock, never both; then Flow->ListLock.
/// Owner->TableLock is held together with no other lock.
struct StreamInstance {
    UpperExtension* Owner;
    ULONG Direction;           ///< The open request's DataFlow, whatever its value.
    Atomic<ULONG> RunState;    ///< KSSTATE
    Atomic<bool> IsochActive;  ///< A talk or listen is running or being started.
    HANDLE RemotePlug;
    Atomic<HANDLE> Connection;
    const AVCSTRM_FORMAT_INFO* Format;
    FlowRecord* Flow;

    KMUTEX StateLock;    ///< Serialises state changes, so that none disconnects under another's frames.
    KMUTEX StreamLock;   ///< Serialises submission, cancellation, and the change of RunState to stop.
    KMUTEX RequestLock;  ///< Guards RequestIrp and Request, and the writes of IsochActive and Connection.
    IRP* RequestIrp;
    AV_61883_REQUEST Request;

    // Written under Owner->TableLock.
    Atomic<bool> AbortBusy;
    PIO_WORKITEM AbortItem;
    KEVENT AbortDone;  ///< Signalled while AbortBusy is clear.
    ULONG UseCount;    ///< The StreamReferences that keep this record alive.
    KEVENT Unused;     ///< Signalled while UseCount is 0.
    bool Closing;

    // Under Flow->ListLock.
    ULONG LastCycleCount;
    bool Resync;  ///< The cycle count of the next time-stamped frame says nothing about the time passed.

    AVCSTRM_FORMAT_INFO FormatCopy;
    FlowRecord FlowStorage;

    /// The unit talks and the PC listens. Every other direction takes the render paths.
    bool IsCapture() const { return Direction == KSPIN_DATAFLOW_OUT; }
};

}  // namespace plugward
