#pragma once

#include "platform/windows/ShellCalls.h"
#include "ui/HiddenWindow.h"
#include "ui/PopupMenu.h"

namespace vantrel {

enum class MouseButton { Left, Right, Middle };
enum class ShiftState { None, Left, Right, Middle, Double };

/// One icon in the notification area, with a tooltip, a menu for each of two buttons, and mouse events.
/// Construct it, set its properties, then call Loaded: the shell hears nothing before that.
class TTaskTrayIcon {
public:
    static constexpr UINT TrayCallbackMessage = WM_USER + 100;

    /// `owner_form`, which may be null, comes to the front when the left or right button is pressed.
    TTaskTrayIcon(ShellCalls& shell, HWND owner_form);
    ~TTaskTrayIcon();

    void Loaded();
    void SetHint(const std::wstring& hint);
    /// Keeps a copy.
    void SetIcon(HICON icon);
    /// The menus are not owned: one that is freed elsewhere is forgotten.
    void SetPopUpMenuL(const std::shared_ptr<PopupMenu>& menu) { PopUpMenuL = menu; }
    void SetPopUpMenuR(const std::shared_ptr<PopupMenu>& menu) { PopUpMenuR = menu; }
    void SetVisible(bool visible);

    std::function<void()> OnClick, OnDblClick;
    std::function<void(ShiftState, POINT)> OnMouseMove;
    std::function<void(MouseButton, ShiftState, POINT)> OnMouseDown, OnMouseUp;

private:
    void NotifyShell(DWORD message);
    std::optional<LRESULT> TrayWndProc(UINT message, LPARAM lparam);
    void HandleMouse(LPARAM mouse_message);
    void BringOwnerToFront();

    ShellCalls& shell_;
    HWND owner_form_;
    bool loaded_ = false;
    std::wstring Hint;
    Owned<HICON> Icon;
    std::weak_ptr<PopupMenu> PopUpMenuL, PopUpMenuR;
    bool Visible = true;
    HiddenWindow TrayWindow;
};

}  // namespace vantrel
