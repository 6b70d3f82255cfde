#pragma once

#include "driver/Iec61883Interface.h"

namespace plugward {

struct StreamInstance;

/// Carries one client buffer to the class driver and back. It owns all it needs, so that the frame path
/// allocates nothing.
struct FrameSlot {
    LIST_ENTRY Link;  ///< On no list while it is being filled or cancelled.
    IRP* ClientIrp;
    bool ClockMaster;  ///< The client wants presentation times.
    /// On AttachedList. Whoever takes the slot off that list completes ClientIrp.
    bool Attached;
    KSSTREAM_HEADER* KsHeader;
    StreamInstance* Stream;
    CIP_FRAME* CipRef;
    IRP* FrameIrp;
    /// Clear while FrameIrp and FrameRequest are with the class driver. A slot can be free before that ends,
    /// since a frame may finish before its attach request is completed.
    KEVENT FrameIrpIdle;
    AV_61883_REQUEST FrameRequest;
    CIP_FRAME CipFrame;
    ULONG_PTR CipFrameTail;  ///< Later versions of Windows write a byte count behind the frame.
};

/// A stream's frame slots and its clock.
struct FlowRecord {
    ULONG PacketBytes;
    ULONG FrameBytes;
    LONGLONG StreamTime;   ///< 100-ns units
    LONGLONG FrameNumber;  ///< Of the last frame given to the client.
    LONGLONG FramesDone;   ///< Good frames since acquire.
    LONG AttachedCount;
    LIST_ENTRY AttachedList;
    LONG FreeCount;
    LIST_ENTRY FreeList;
    bool Cancelling;      ///< Every attached frame is about to be cancelled.
    KSPIN_LOCK ListLock;  ///< Guards the lists, the counts, Cancelling and the clock.
    FrameSlot* Pool;
    ULONG PoolSlots;
};

NTSTATUS CreateFramePool(StreamInstance& stream);

/// No frame IRP may be below. Fails, and keeps the pool, while a frame is attached.
NTSTATUS DestroyFramePool(FlowRecord& flow);

/// PASSIVE_LEVEL, with submissions shut out. Returns once no attach or cancel request is below.
void WaitForFrameIrps(FlowRecord& flow);

// The lists, with ListLock held. Taking from an empty one gives null.
FrameSlot* TakeFreeSlot(FlowRecord& flow);
FrameSlot* TakeAttachedSlot(FlowRecord& flow);
void PutOnAttachedList(FlowRecord& flow, FrameSlot& slot);
void TakeOffAttachedList(FlowRecord& flow, FrameSlot& slot);

/// ListLock held, the slot on no list. Frees the slot and returns the client's request, which the caller
/// completes after releasing the lock.
IRP* ReleaseSlot(FlowRecord& flow, FrameSlot& slot);

}  // namespace plugward
