#pragma once

namespace vantrel {

/// Handles the calling thread's next queued message, so that long work keeps the window alive.
/// False when the queue was empty. A quit message is dropped. Windows only.
bool PumpOneMessage();

}  // namespace vantrel
