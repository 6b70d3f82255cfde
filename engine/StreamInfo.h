#pragma once

#include <mutex>

#include "engine/StreamSnapshot.h"

namespace vantrel {

/// Carries the stream's headers and time stamps from the thread that runs the engine to the one that
/// shows them. Every member may be called from any thread.
class StreamInfo {
public:
    StreamSnapshot Snapshot() const;

    /// Notes that no header has been found yet in this run. The records keep their other values.
    void MarkStale();
    void ClearVideoStamps();
    void ClearAudioStamps();

    void Publish(const vseq_info_s& info);
    void Publish(const aframe_info_s& info);
    void SetStamp(int64_t StreamSnapshot::*stamp, int64_t pts);

private:
    mutable std::mutex StreamInfoLock;
    StreamSnapshot current_;
};

}  // namespace vantrel
