/*
 * Gives child windows their shared behaviour: font and caption, enabling, focus and input method.
 * A control that is disabled while it has the focus asks its form, by a posted message, to place
 * the focus elsewhere. On gaining the focus, WindowProc first applies the input method mode and
 * then raises OnEnter.
 */
#include "ui/Control.h"

#include <imm.h>
#include <shellapi.h>

#include "ui/Form.h"

namespace vantrel {

Control::Control(Window& parent, const wchar_t* window_class, DWORD style, DWORD extended_style,
                 Bounds bounds, Bilingual caption)
    : Window(parent.Handle(), window_class, style | WS_CHILD | WS_VISIBLE, extended_style, bounds),
      caption_(caption) {
    SetFont(parent.Font());
    if (*caption.japanese)
        SetText(caption.japanese);
}

bool Control::Enabled() const {
    return IsWindowEnabled(Handle());
}

void Control::SetEnabled(bool enabled) {
    if (enabled == Enabled())
        return;
    // The focus is checked before EnableWindow, which may take it away. The message is posted, not
    // sent, so the form handles it after the control has been disabled and therefore picks its
    // fallback.
    if (!enabled && GetFocus() == Handle())
        PostMessageW(GetAncestor(Handle(), GA_ROOT), Form::kRestoreFocus, 0, 0);
    EnableWindow(Handle(), enabled);
    Repaint();
}

void Control::Focus() {
    if (Enabled() && IsWindowVisible(Handle()))
        SetFocus(Handle());
}

void Control::SetImeMode(ImeMode mode) {
    ime_mode_ = mode;
    // Without an input context the control receives plain keystrokes only.
    if (mode == ImeMode::Disabled)
        ImmAssociateContext(Handle(), nullptr);
}

void Control::AcceptDroppedFiles(bool accept) {
    DragAcceptFiles(Handle(), accept);
}

void Control::ShowEnglishCaption() {
    if (*caption_.english)
        SetText(caption_.english);
}

LRESULT Control::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    const LRESULT result = Window::WindowProc(message, wparam, lparam);
    if (message == WM_SETFOCUS) {
        // The mode is applied each time the focus arrives, even when OnEnter is held back below.
        ApplyImeMode();
        // From the form itself, the focus is only coming back after another window had it.
        if (reinterpret_cast<HWND>(wparam) != GetAncestor(Handle(), GA_ROOT))
            Raise(OnEnter);
    }
    return result;
}

void Control::ApplyImeMode() {
    if (ime_mode_ != ImeMode::Open && ime_mode_ != ImeMode::Closed)
        return;
    // The context is null when the window has none, and there is then nothing to set. One that was
    // obtained must be released.
    if (const HIMC context = ImmGetContext(Handle())) {
        ImmSetOpenStatus(context, ime_mode_ == ImeMode::Open);
        ImmReleaseContext(Handle(), context);
    }
}

void ForEachControl(const Window& parent, const std::function<void(Control&)>& visit) {
    // A parent is visited before its children. The next sibling is looked up from the child after
    // the visit, so the callback must not destroy the control it is given.
    for (HWND child = GetWindow(parent.Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (auto* const control = dynamic_cast<Control*>(Window::FromHandle(child))) {
            visit(*control);
            ForEachControl(*control, visit);
        }
    }
}

}  // namespace vantrel
