#pragma once

// The device's table of open streams. A client's context is only ever compared with the table's entries.
// Every routine takes TableLock itself.

#include "driver/StreamInstance.h"

namespace plugward {

/// Keeps a stream from being freed until the end of the scope. May be empty.
class StreamReference {
public:
    /// Empty unless `context` is an open stream that nobody is closing.
    static StreamReference ToOpenStream(UpperExtension& extension, const void* context);
    /// Whatever the slot holds, be it closing or not.
    static StreamReference ToSlot(UpperExtension& extension, ULONG slot);

    StreamReference(const StreamReference&) = delete;
    ~StreamReference();

    StreamInstance* Get() const { return stream_; }

private:
    explicit StreamReference(StreamInstance* stream);

    StreamInstance* stream_;
};

bool IsStreamTableFull(UpperExtension& extension);

/// False when the table is full.
bool AddToStreamTable(StreamInstance& stream);

/// PASSIVE_LEVEL. Shuts out new requests and waits for those being served. Null when `context` is no open
/// stream or is being closed already. Followed by one of the two routines below.
StreamInstance* BeginClosing(UpperExtension& extension, const void* context);

void AbandonClosing(StreamInstance& stream);

/// PASSIVE_LEVEL. Empties the stream's slot. Afterwards nothing refers to the stream.
void FinishClosing(StreamInstance& stream);

}  // namespace plugward
