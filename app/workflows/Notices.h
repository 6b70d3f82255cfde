#pragma once

#include <deque>

#include "platform/Bilingual.h"
#include "ui/Dialogs.h"

namespace vantrel {

/// The program's message boxes. One that only informs is queued, and shown by the outermost message loop:
/// a box opened inside a tick would hold back every later tick until somebody answered it.
class Notices {
public:
    Notices(Dialogs& dialogs, HWND owner, bool use_english)
        : dialogs_(dialogs), owner_(owner), use_english_(use_english) {}

    /// A message that is queued or on show already is not queued again.
    void Post(const Message& message);
    void PostError(Bilingual text);
    /// Counts every Post, so that a caller can tell whether a failure has been reported.
    int PostCount() const { return post_count_; }
    /// Whether a message is queued or on show.
    bool AnyUnanswered() const { return !pending_.empty(); }

    /// Returns when every queued message has been answered.
    void ShowPending();

    /// Waits for the answer, so only for a handler of the user's own click. True for Yes.
    bool Confirm(Bilingual question);

private:
    Dialogs& dialogs_;
    HWND owner_;
    bool use_english_;
    std::deque<Message> pending_;
    int post_count_ = 0;
};

}  // namespace vantrel
