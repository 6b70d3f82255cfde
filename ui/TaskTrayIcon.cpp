#include "ui/TaskTrayIcon.h"

#include <utility>

#include "platform/MessagePump.h"
#include "platform/windows/Text.h"

namespace vantrel {
namespace {

constexpr size_t kLongestTooltip = 63;

enum class Stroke { Down, Up, DoubleClick };

struct ButtonMessage {
    LPARAM message;
    MouseButton button;
    ShiftState shift;
    Stroke stroke;
};

constexpr ButtonMessage kButtonMessages[] = {
    {WM_LBUTTONDOWN, MouseButton::Left, ShiftState::Left, Stroke::Down},
    {WM_LBUTTONUP, MouseButton::Left, ShiftState::Left, Stroke::Up},
    {WM_LBUTTONDBLCLK, MouseButton::Left, ShiftState::Double, Stroke::DoubleClick},
    {WM_RBUTTONDOWN, MouseButton::Right, ShiftState::Right, Stroke::Down},
    {WM_RBUTTONUP, MouseButton::Right, ShiftState::Right, Stroke::Up},
    {WM_RBUTTONDBLCLK, MouseButton::Right, ShiftState::Double, Stroke::DoubleClick},
    {WM_MBUTTONDOWN, MouseButton::Middle, ShiftState::Middle, Stroke::Down},
    {WM_MBUTTONUP, MouseButton::Middle, ShiftState::Middle, Stroke::Up},
};

}  // namespace

TTaskTrayIcon::TTaskTrayIcon(ShellCalls& shell, HWND owner_form)
    : shell_(shell),
      owner_form_(owner_form),
      TrayWindow([this](UINT message, LPARAM lparam) { return TrayWndProc(message, lparam); }) {}

TTaskTrayIcon::~TTaskTrayIcon() {
    SetVisible(false);
}

void TTaskTrayIcon::Loaded() {
    loaded_ = true;
    if (Visible)
        NotifyShell(NIM_ADD);
}

void TTaskTrayIcon::SetHint(const std::wstring& hint) {
    if (std::exchange(Hint, hint) != hint)
        NotifyShell(NIM_MODIFY);
}

void TTaskTrayIcon::SetIcon(HICON icon) {
    if (icon == Icon.get())
        return;
    Icon.reset(CopyIcon(icon));
    NotifyShell(NIM_MODIFY);
}

void TTaskTrayIcon::SetVisible(bool visible) {
    if (std::exchange(Visible, visible) != visible)
        NotifyShell(visible ? NIM_ADD : NIM_DELETE);
}

void TTaskTrayIcon::NotifyShell(DWORD message) {
    if (!loaded_ || (message == NIM_MODIFY && !Visible))
        return;
    NOTIFYICONDATAW icon{};
    icon.cbSize = NOTIFYICONDATAW_V1_SIZE;
    icon.hWnd = TrayWindow.Handle();
    icon.uID = 1;
    icon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    icon.uCallbackMessage = TrayCallbackMessage;
    icon.hIcon = Icon.get();
    CutToBytes(Hint, kLongestTooltip).copy(icon.szTip, kLongestTooltip);
    shell_.NotifyIcon(message, icon);
}

std::optional<LRESULT> TTaskTrayIcon::TrayWndProc(UINT message, LPARAM lparam) {
    switch (message) {
    case WM_QUERYENDSESSION:
        NotifyShell(NIM_DELETE);
        return TRUE;
    case TrayCallbackMessage:
        HandleMouse(lparam);
        return 0;
    default:
        return std::nullopt;
    }
}

void TTaskTrayIcon::HandleMouse(LPARAM mouse_message) {
    POINT cursor{};
    GetCursorPos(&cursor);
    if (mouse_message == WM_MOUSEMOVE)
        Raise(OnMouseMove, ShiftState::None, cursor);

    for (const auto& [message, button, shift, stroke] : kButtonMessages) {
        if (message != mouse_message)
            continue;
        if (stroke == Stroke::Up) {
            Raise(OnMouseUp, button, shift, cursor);
            Raise(OnClick);
            return;
        }
        if (button != MouseButton::Middle) {
            BringOwnerToFront();
            if (stroke == Stroke::DoubleClick)
                Raise(OnDblClick);
            else if (const auto menu = (button == MouseButton::Left ? PopUpMenuL : PopUpMenuR).lock())
                menu->Popup(TrayWindow.Handle(), cursor);
        }
        Raise(OnMouseDown, button, shift, cursor);
    }
}

void TTaskTrayIcon::BringOwnerToFront() {
    if (!owner_form_)
        return;
    SetForegroundWindow(owner_form_);
    while (PumpOneMessage()) {
    }
}

}  // namespace vantrel
