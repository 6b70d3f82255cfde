/*
 * Queues messages for the main loop to show and asks questions directly.
 */
#include "app/workflows/Notices.h"

#include <algorithm>

#include "app/rules/Messages.h"

namespace vantrel {

void Notices::Post(const Message& message) {
    // Counted before the duplicate check, so a repeated message also counts as reported.
    ++post_count_;
    if (std::find(pending_.begin(), pending_.end(), message) != pending_.end())
        return;
    pending_.push_back(message);
    PostMessageW(owner_, WM_NULL, 0, 0);  // wakes the loop
}

void Notices::PostError(Bilingual text) {
    Post({text.In(use_english_), messages::kError.In(use_english_), MB_ICONERROR});
}

void Notices::ShowPending() {
    // Removed only after its answer, so a message on show still blocks its duplicates.
    for (; !pending_.empty(); pending_.pop_front())
        dialogs_.ShowMessage(owner_, pending_.front());
}

bool Notices::Confirm(Bilingual question) {
    // No is the default button, so Enter alone confirms nothing.
    return dialogs_.ShowMessage(owner_, {question.In(use_english_), messages::kQuestion.In(use_english_),
                                         MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2}) == IDYES;
}

}  // namespace vantrel
