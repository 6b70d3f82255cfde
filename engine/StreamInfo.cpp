/*
 * Guards one snapshot with one mutex, held for each single read or write; readers get a copy.
 * MarkStale sets the header offsets to 0 and Publish sets them to kFreshHeader, so a reader can
 * tell a header of this run from one left over.
 */
#include "engine/StreamInfo.h"

namespace vantrel {

StreamSnapshot StreamInfo::Snapshot() const {
    const std::lock_guard lock(StreamInfoLock);
    return current_;
}

void StreamInfo::MarkStale() {
    const std::lock_guard lock(StreamInfoLock);
    current_.LastVideoInfo.header_offset = current_.LastAudioInfo.header_offset = 0;
}

void StreamInfo::ClearVideoStamps() {
    const std::lock_guard lock(StreamInfoLock);
    current_.FirstVideoPts = current_.LastVideoPts = 0;
}

void StreamInfo::ClearAudioStamps() {
    const std::lock_guard lock(StreamInfoLock);
    current_.FirstAudioPts = current_.LastAudioPts = 0;
}

void StreamInfo::Publish(const vseq_info_s& info) {
    const std::lock_guard lock(StreamInfoLock);
    current_.LastVideoInfo = info;
    // Replaces the offset just copied, so it has to follow the assignment.
    current_.LastVideoInfo.header_offset = kFreshHeader;
}

void StreamInfo::Publish(const aframe_info_s& info) {
    const std::lock_guard lock(StreamInfoLock);
    current_.LastAudioInfo = info;
    current_.LastAudioInfo.header_offset = kFreshHeader;
}

void StreamInfo::SetStamp(int64_t StreamSnapshot::*stamp, int64_t pts) {
    const std::lock_guard lock(StreamInfoLock);
    current_.*stamp = pts;
}

}  // namespace vantrel
