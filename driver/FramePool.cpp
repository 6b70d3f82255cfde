#include "driver/FramePool.h"

#include "driver/StreamFormat.h"
#include "driver/StreamInstance.h"

namespace plugward {

namespace {

bool ProductFits32Bits(ULONGLONG a, ULONGLONG b) {
    return a * b <= MAXULONG;
}

FrameSlot* FirstSlot(LIST_ENTRY& list) {
    return IsListEmpty(&list) ? nullptr : CONTAINING_RECORD(list.Flink, FrameSlot, Link);
}

void PutOnFreeList(FlowRecord& flow, FrameSlot& slot) {
    InsertTailList(&flow.FreeList, &slot.Link);
    ++flow.FreeCount;
}

void FreeSlots(FlowRecord& flow) {
    while (FrameSlot* slot = TakeFreeSlot(flow))
        IoFreeIrp(slot->FrameIrp);
    if (flow.Pool)
        Free(flow.Pool);
    flow.Pool = nullptr;
    flow.PoolSlots = 0;
}

}  // namespace

NTSTATUS CreateFramePool(StreamInstance& stream) {
    const AVCSTRM_FORMAT_INFO& format = *stream.Format;
    const ULONG count = stream.IsCapture() ? format.NumOfRcvBuffers : format.NumOfXmtBuffers;
    const ULONG packet_bytes = SourcePacketBytes(format);
    if (!ProductFits32Bits(count, sizeof(FrameSlot)) ||
        !ProductFits32Bits(format.SrcPacketsPerFrame, packet_bytes))
        return STATUS_INVALID_PARAMETER;

    FlowRecord& flow = *stream.Flow;
    flow.PacketBytes = packet_bytes;
    flow.FrameBytes = format.SrcPacketsPerFrame * packet_bytes;
    InitializeListHead(&flow.AttachedList);
    InitializeListHead(&flow.FreeList);
    KeInitializeSpinLock(&flow.ListLock);
    // A format may have buffers for the other direction only. Such a stream opens, but cannot be acquired.
    if (count == 0)
        return STATUS_SUCCESS;

    flow.Pool = Allocate<FrameSlot>(count);
    if (!flow.Pool)
        return STATUS_NO_MEMORY;
    flow.PoolSlots = count;

    for (ULONG i = 0; i < count; ++i) {
        FrameSlot& slot = flow.Pool[i];
        slot.Stream = &stream;
        slot.CipRef = &slot.CipFrame;
        slot.FrameIrp = IoAllocateIrp(stream.Owner->PhysicalDevice->StackSize, FALSE);
        if (!slot.FrameIrp) {
            FreeSlots(flow);
            return STATUS_INSUFFICIENT_RESOURCES;
        }
        KeInitializeEvent(&slot.FrameIrpIdle, NotificationEvent, TRUE);
        PutOnFreeList(flow, slot);
    }
    return STATUS_SUCCESS;
}

NTSTATUS DestroyFramePool(FlowRecord& flow) {
    {
        // Also lets the last notify routine leave the lock before its memory goes.
        const SpinLockGuard lock(flow.ListLock);
        if (flow.AttachedCount != 0)
            return STATUS_UNSUCCESSFUL;
    }
    FreeSlots(flow);
    return STATUS_SUCCESS;
}

void WaitForFrameIrps(FlowRecord& flow) {
    for (ULONG i = 0; i < flow.PoolSlots; ++i)
        WaitFor(&flow.Pool[i].FrameIrpIdle);
}

FrameSlot* TakeFreeSlot(FlowRecord& flow) {
    FrameSlot* slot = FirstSlot(flow.FreeList);
    if (slot) {
        RemoveEntryList(&slot->Link);
        --flow.FreeCount;
    }
    return slot;
}

FrameSlot* TakeAttachedSlot(FlowRecord& flow) {
    FrameSlot* slot = FirstSlot(flow.AttachedList);
    if (slot)
        TakeOffAttachedList(flow, *slot);
    return slot;
}

void PutOnAttachedList(FlowRecord& flow, FrameSlot& slot) {
    InsertTailList(&flow.AttachedList, &slot.Link);
    ++flow.AttachedCount;
    slot.Attached = true;
}

void TakeOffAttachedList(FlowRecord& flow, FrameSlot& slot) {
    RemoveEntryList(&slot.Link);
    --flow.AttachedCount;
    slot.Attached = false;
}

IRP* ReleaseSlot(FlowRecord& flow, FrameSlot& slot) {
    IRP* client = slot.ClientIrp;
    slot.ClientIrp = nullptr;
    PutOnFreeList(flow, slot);
    return client;
}

}  // namespace plugward
