#include "ui/PageControl.h"

#include <commctrl.h>

#include <algorithm>

namespace vantrel {

PageControl::PageControl(Window& parent, Bounds bounds)
    : Control(parent, WC_TABCONTROLW, WS_TABSTOP, 0, bounds), parent_(parent), bounds_(bounds) {}

void PageControl::ShowPage(const TabSheet& page) {
    const auto tab = std::find_if(tabs_.begin(), tabs_.end(), [&](const Tab& t) { return t.sheet == &page; });
    ShowPageAt(tab - tabs_.begin());
}

bool PageControl::HandleShortcut(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB || GetKeyState(VK_CONTROL) >= 0)
        return false;
    const size_t step = GetKeyState(VK_SHIFT) < 0 ? tabs_.size() - 1 : 1;
    ShowPageAt((Send(TCM_GETCURSEL) + step) % tabs_.size());
    return true;
}

void PageControl::ShowEnglishCaption() {
    for (size_t index = 0; index < tabs_.size(); ++index)
        SetTab(TCM_SETITEMW, index, tabs_[index].caption.english);
}

void PageControl::AddPage(TabSheet& sheet, Bilingual caption) {
    SetTab(TCM_INSERTITEMW, tabs_.size(), caption.japanese);
    tabs_.push_back({&sheet, caption});

    RECT page = ClientRect();
    Send(TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&page));
    SetWindowPos(sheet.Handle(), nullptr, bounds_.left + page.left, bounds_.top + page.top,
                 page.right - page.left, page.bottom - page.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);

    // Coming first in the tab order puts the strip above its pages, so they show through a hole in it.
    const HRGN frame = CreateRectRgn(0, 0, bounds_.width, bounds_.height);
    const HRGN hole = CreateRectRgnIndirect(&page);
    CombineRgn(frame, frame, hole, RGN_DIFF);
    DeleteObject(hole);
    SetWindowRgn(Handle(), frame, FALSE);
}

void PageControl::SetTab(UINT message, size_t index, const wchar_t* caption) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(caption);
    Send(message, index, reinterpret_cast<LPARAM>(&item));
}

void PageControl::ShowPageAt(size_t index) {
    Send(TCM_SETCURSEL, index);
    for (size_t other = 0; other < tabs_.size(); ++other) {
        if (other == index)
            continue;
        if (IsChild(tabs_[other].sheet->Handle(), GetFocus()))
            Focus();
        ShowWindow(tabs_[other].sheet->Handle(), SW_HIDE);
    }
    ShowWindow(tabs_[index].sheet->Handle(), SW_SHOWNA);
}

void PageControl::Notify(const NMHDR& notification) {
    if (notification.code == TCN_SELCHANGE)
        ShowPageAt(Send(TCM_GETCURSEL));
}

}  // namespace vantrel
