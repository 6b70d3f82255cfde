#pragma once

#include <atomic>

namespace vantrel {

/// The user's choices. They may be changed from another thread during a capture.
struct EngineSettings {
    /// Private stream 1 (AC-3, LPCM) counts as audio.
    std::atomic<bool> IncludePrivateStream = false;
    /// Video starts at a sequence header with a time stamp, and audio in step with it.
    std::atomic<bool> CheckPts = true;
    /// The packet that starts a stream loses the bytes before its sequence header or audio sync.
    std::atomic<bool> TrimToSync = false;
};

}  // namespace vantrel
