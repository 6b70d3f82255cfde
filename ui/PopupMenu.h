#pragma once

#include <functional>
#include <vector>

#include "platform/windows/Handle.h"

namespace vantrel {

class PopupMenu {
public:
    void Add(const wchar_t* caption, std::function<void()> on_click);
    /// Returns once the menu has closed and the chosen item's handler has run.
    void Popup(HWND owner, POINT screen_position) const;

private:
    Owned<HMENU> menu_{CreatePopupMenu()};
    std::vector<std::function<void()>> handlers_;
};

}  // namespace vantrel
