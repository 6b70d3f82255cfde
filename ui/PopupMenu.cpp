#include "ui/PopupMenu.h"

namespace vantrel {

void PopupMenu::Add(const wchar_t* caption, std::function<void()> on_click) {
    handlers_.push_back(std::move(on_click));
    AppendMenuW(menu_.get(), MF_STRING, handlers_.size(), caption);
}

void PopupMenu::Popup(HWND owner, POINT screen_position) const {
    const int chosen = TrackPopupMenu(menu_.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, screen_position.x,
                                      screen_position.y, 0, owner, nullptr);
    if (chosen > 0)
        handlers_[chosen - 1]();
}

}  // namespace vantrel
