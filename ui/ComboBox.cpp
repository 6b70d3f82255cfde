/*
 * Wraps the system's drop-down list, which holds the items and the selection itself; this class
 * keeps no copy of either.
 */
#include "ui/ComboBox.h"

#include <commctrl.h>

namespace vantrel {

ComboBox::ComboBox(Window& parent, Bounds bounds, bool tab_stop)
    : Control(parent, WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL | (tab_stop ? WS_TABSTOP : 0), 0, bounds) {}

void ComboBox::SetItems(const std::vector<std::wstring>& items) {
    // This clears the selection too, so ItemIndex() is -1 after the list has been refilled.
    Send(CB_RESETCONTENT);
    for (const std::wstring& item : items)
        Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

int ComboBox::ItemIndex() const {
    return static_cast<int>(Send(CB_GETCURSEL));
}

void ComboBox::SetItemIndex(int index) {
    // With three items, 0 to 2 pass and 3 becomes -1, which CB_SETCURSEL takes as no selection.
    if (index < 0 || index >= Send(CB_GETCOUNT))
        index = -1;
    if (index != ItemIndex())
        Send(CB_SETCURSEL, index);
}

void ComboBox::Command(WORD code) {
    // The system sends this code for the user's choices but not for CB_SETCURSEL.
    if (code == CBN_SELCHANGE)
        Raise(OnClick);
}

}  // namespace vantrel
