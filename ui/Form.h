#pragma once

#include "platform/windows/Handle.h"
#include "ui/Window.h"

namespace vantrel {

/// A top-level window of fixed size, centred on the desktop, that can be worked from the keyboard.
class Form : public Window {
public:
    /// Posted by a control that is losing the focus to nobody.
    static constexpr UINT kRestoreFocus = WM_APP;

    /// One turn of the outermost message loop: waits for a message and handles it.
    void HandleNextMessage();

protected:
    Form(const wchar_t* window_class, SIZE client_size, Owned<HFONT> font, int icon_id);

    void ShowHourglass(bool show);

    /// Sees each message of the outermost loop first. True when it has dealt with it.
    virtual bool FilterMessage(const MSG& message) = 0;
    /// Where the focus goes when the control that had it can no longer take it.
    virtual HWND FallbackFocus() const = 0;
    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

private:
    void RestoreFocus(HWND wanted);

    Owned<HFONT> owned_font_;
    Owned<HICON> large_icon_, small_icon_;
    HWND focus_when_left_ = nullptr;
    bool hourglass_ = false;
};

}  // namespace vantrel
