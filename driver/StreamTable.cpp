#include "driver/StreamTable.h"

namespace plugward {

namespace {

// TableLock held.
StreamInstance* FindOpenStream(UpperExtension& extension, const void* context) {
    for (StreamInstance* stream : extension.StreamSlots) {
        if (stream && stream == context && !stream->Closing)
            return stream;
    }
    return nullptr;
}

}  // namespace

StreamReference StreamReference::ToOpenStream(UpperExtension& extension, const void* context) {
    const SpinLockGuard lock(extension.TableLock);
    return StreamReference(FindOpenStream(extension, context));
}

StreamReference StreamReference::ToSlot(UpperExtension& extension, ULONG slot) {
    const SpinLockGuard lock(extension.TableLock);
    return StreamReference(extension.StreamSlots[slot]);
}

// TableLock held.
StreamReference::StreamReference(StreamInstance* stream) : stream_(stream) {
    if (stream_ && stream_->UseCount++ == 0)
        KeClearEvent(&stream_->Unused);
}

StreamReference::~StreamReference() {
    if (!stream_)
        return;
    const SpinLockGuard lock(stream_->Owner->TableLock);
    if (--stream_->UseCount == 0)
        KeSetEvent(&stream_->Unused, IO_NO_INCREMENT, FALSE);
}

bool IsStreamTableFull(UpperExtension& extension) {
    const SpinLockGuard lock(extension.TableLock);
    return extension.OpenCount >= kMaxStreams;
}

bool AddToStreamTable(StreamInstance& stream) {
    UpperExtension& extension = *stream.Owner;
    const SpinLockGuard lock(extension.TableLock);
    for (ULONG step = 0; step < kMaxStreams; ++step) {
        const ULONG slot = (extension.NextSlot + step) % kMaxStreams;
        if (!extension.StreamSlots[slot]) {
            extension.StreamSlots[slot] = &stream;
            extension.NextSlot = (slot + 1) % kMaxStreams;
            ++extension.OpenCount;
            return true;
        }
    }
    return false;
}

StreamInstance* BeginClosing(UpperExtension& extension, const void* context) {
    StreamInstance* stream = nullptr;
    {
        const SpinLockGuard lock(extension.TableLock);
        stream = FindOpenStream(extension, context);
        if (!stream)
            return nullptr;
        stream->Closing = true;
    }
    WaitFor(&stream->Unused);
    return stream;
}

void AbandonClosing(StreamInstance& stream) {
    const SpinLockGuard lock(stream.Owner->TableLock);
    stream.Closing = false;
}

void FinishClosing(StreamInstance& stream) {
    UpperExtension& extension = *stream.Owner;
    {
        const SpinLockGuard lock(extension.TableLock);
        for (StreamInstance*& slot : extension.StreamSlots) {
            if (slot == &stream)
                slot = nullptr;
        }
        --extension.OpenCount;
    }
    // A removal may have taken a reference to the slot since BeginClosing.
    WaitFor(&stream.Unused);
}

}  // namespace plugward
