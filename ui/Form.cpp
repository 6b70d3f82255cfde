/*
 * Runs the outermost message loop and looks after the keyboard focus of a top-level window. A
 * message goes to FilterMessage first, then, if it is a key, to the system's dialog handling, and
 * only then to its window. The form remembers which control had the focus when it was deactivated
 * and hands the focus on whenever it receives it itself. A control that is disabled while focused
 * posts kRestoreFocus, which ends in the same RestoreFocus.
 */
#include "ui/Form.h"

#include <utility>

#include "ui/Buttons.h"
#include "ui/Resources.h"

namespace vantrel {
namespace {

constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

Bounds CentredOnDesktop(SIZE client_size) {
    RECT frame{0, 0, client_size.cx, client_size.cy};
    // Grows the rectangle outwards from the client area, so left and top turn negative. If 400
    // pixels become -8 to 408, the width is 416, and on a 1920 pixel screen the window starts at
    // 752.
    AdjustWindowRect(&frame, kStyle, FALSE);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    return {(GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width,
            height};
}

}  // namespace

Form::Form(const wchar_t* window_class, SIZE client_size, Owned<HFONT> font, int icon_id)
    : Window(nullptr, window_class, kStyle, WS_EX_CONTROLPARENT, CentredOnDesktop(client_size)),
      owned_font_(std::move(font)),
      large_icon_(LoadIconResource(icon_id, GetSystemMetrics(SM_CXICON))),
      small_icon_(LoadIconResource(icon_id, GetSystemMetrics(SM_CXSMICON))) {
    SetFont(owned_font_.get());
    // The icons are set on the window class, so every window of that class shares them.
    SetClassLongPtrW(Handle(), GCLP_HICON, reinterpret_cast<LONG_PTR>(large_icon_.get()));
    SetClassLongPtrW(Handle(), GCLP_HICONSM, reinterpret_cast<LONG_PTR>(small_icon_.get()));
}

void Form::HandleNextMessage() {
    MSG message;
    // GetMessageW returns 0 for WM_QUIT, which is turned into an ordinary request to close the
    // form.
    if (!GetMessageW(&message, nullptr, 0, 0)) {
        Send(WM_CLOSE);
        return;
    }
    const bool is_key = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    // IsDialogMessageW provides Tab, arrow and Enter handling. A message it has processed must not
    // be dispatched again.
    if (FilterMessage(message) || (is_key && IsDialogMessageW(Handle(), &message)))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void Form::ShowHourglass(bool show) {
    // Changes the cursor at once, because WM_SETCURSOR would not come until the mouse moves.
    if (std::exchange(hourglass_, show) != show)
        SetCursor(LoadCursorW(nullptr, show ? IDC_WAIT : IDC_ARROW));
}

LRESULT Form::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_ACTIVATE:
        // GetFocus() may be null or outside the form by now, and then the control remembered
        // earlier is kept.
        if (LOWORD(wparam) == WA_INACTIVE && IsChild(Handle(), GetFocus()))
            focus_when_left_ = GetFocus();
        break;
    case WM_SETFOCUS:
        RestoreFocus(focus_when_left_);
        return 0;
    case kRestoreFocus:
        // While another window is active the focus is left alone. WM_SETFOCUS will restore it
        // later, with the same check for a disabled control.
        if (GetActiveWindow() == Handle())
            RestoreFocus(GetFocus());
        return 0;
    case WM_COMMAND:
        // Enter, which presses the focused button.
        if (LOWORD(wparam) == IDOK && lparam == 0) {
            // A zero lparam means that no control sent this; IsDialogMessageW makes it from the
            // Enter key. When the focus is not on a Button, such as on a CheckBox, Enter is
            // swallowed.
            if (const auto* const button = dynamic_cast<Button*>(FromHandle(GetFocus())))
                Raise(button->OnClick);
            return 0;
        }
        break;
    case WM_SETCURSOR:
        if (hourglass_ && LOWORD(lparam) == HTCLIENT) {
            SetCursor(LoadCursorW(nullptr, IDC_WAIT));
            // TRUE stops the default handling, which would put the class cursor back.
            return TRUE;
        }
        break;
    }
    return Window::WindowProc(message, wparam, lparam);
}

void Form::RestoreFocus(HWND wanted) {
    // IsChild is false for a null handle, so a focus that was never recorded also leads to the
    // fallback.
    const bool usable = IsChild(Handle(), wanted) && IsWindowEnabled(wanted) && IsWindowVisible(wanted);
    SetFocus(usable ? wanted : FallbackFocus());
}

}  // namespace vantrel
