/*
 * Wraps the system's push button and check box. Both receive their notification codes in Command
 * and turn BN_CLICKED into OnClick.
 */
#include "ui/Buttons.h"

#include <commctrl.h>

#include "ui/Resources.h"

namespace vantrel {

Button::Button(Window& parent, Bounds bounds, Bilingual caption)
    : Control(parent, WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP, 0, bounds, caption) {}

void Button::SetGlyph(int icon_id) {
    glyph_ = LoadIconResource(icon_id, 16);
    // BM_SETIMAGE does not take ownership of the icon; freeing it remains the task of glyph_.
    Send(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(glyph_.get()));
}

void Button::Command(WORD code) {
    if (code == BN_CLICKED)
        Raise(OnClick);
}

// With BS_AUTOCHECKBOX the system flips the mark itself before it reports the click, so Checked()
// already gives the new state inside OnClick.
CheckBox::CheckBox(Window& parent, Bounds bounds, Bilingual caption)
    : Control(parent, WC_BUTTONW, BS_AUTOCHECKBOX | WS_TABSTOP, 0, bounds, caption) {}

bool CheckBox::Checked() const {
    return Send(BM_GETCHECK) == BST_CHECKED;
}

void CheckBox::SetChecked(bool checked) {
    Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

void CheckBox::Command(WORD code) {
    if (code == BN_CLICKED)
        Raise(OnClick);
}

}  // namespace vantrel
