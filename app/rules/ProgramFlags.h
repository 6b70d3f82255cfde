#pragma once

namespace vantrel {

/// What the program has and what it is doing. Every control's enabled state follows from these.
struct ProgramFlags {
    /// A deck is listed, and the one chosen last, if any, could be opened.
    bool DeviceFound = false;
    bool GrabberReady = false;

    bool Recording = false;
    bool Converting = false;
    bool WritingToDeck = false;
    bool SearchingPids = false;
    /// A recording start is waiting for the user's answer.
    bool AwaitingAnswer = false;
    /// The window closes as soon as the running handlers have returned.
    bool CloseRequested = false;

    /// The workflows share one engine and one graph, so they exclude each other.
    bool Busy() const { return Recording || Converting || WritingToDeck || SearchingPids || AwaitingAnswer; }
    /// Ready to record.
    bool Idle() const { return DeviceFound && GrabberReady && !Busy(); }
};

}  // namespace vantrel
