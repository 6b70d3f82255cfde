/*
 * Extends the system's edit box with a key filter, a limit in bytes and a greyed look. Typed
 * characters pass through OnKeyPress before the box sees them; the byte limit is applied
 * afterwards, once EN_CHANGE reports the new text, and OnChange follows.
 */
#include "ui/Edit.h"

#include <commctrl.h>

#include <utility>

#include "platform/windows/Text.h"

namespace vantrel {

Edit::Edit(Window& parent, Bounds bounds, DWORD style)
    : Control(parent, WC_EDITW, style | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, bounds) {}

void Edit::LimitCharacters(int limit) {
    Send(EM_SETLIMITTEXT, limit);
}

void Edit::LimitBytes(int limit) {
    byte_limit_ = limit;
    // A character takes at least one byte, so this rejects nothing that the byte limit would allow
    // and stops the longest input early.
    LimitCharacters(limit);
}

void Edit::SetGreyed(bool greyed) {
    if (std::exchange(greyed_, greyed) != greyed)
        Repaint();
}

LRESULT Edit::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_CHAR) {
        auto key = static_cast<wchar_t>(wparam);
        Raise(OnKeyPress, key);
        if (key == 0)
            return 0;
        // The handler may have changed the key, so the box must be given the new value.
        wparam = key;
    }
    return Control::WindowProc(message, wparam, lparam);
}

void Edit::Command(WORD code) {
    if (code != EN_CHANGE)
        return;
    // The system sets the modify flag for the user's edits and clears it when the whole text is
    // replaced, which is how text set from code escapes the cut.
    if (byte_limit_ > 0 && Send(EM_GETMODIFY))
        EnforceByteLimit();
    Raise(OnChange);
}

void Edit::EnforceByteLimit() {
    const std::wstring text = Text();
    const std::wstring kept = CutToBytes(text, byte_limit_);
    if (kept == text)
        return;
    // The high word is the end of the selection. It must be read before SetText, which moves the
    // caret to the start.
    const WORD caret = HIWORD(Send(EM_GETSEL));
    SetText(kept);
    Send(EM_SETSEL, caret, caret);
}

void SetUsable(std::initializer_list<std::reference_wrapper<Control>> controls, bool usable) {
    for (Control& control : controls) {
        control.SetEnabled(usable);
        if (auto* const edit = dynamic_cast<Edit*>(&control))
            edit->SetGreyed(!usable);
    }
}

}  // namespace vantrel
