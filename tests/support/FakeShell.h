#pragma once

#include <vector>

#include "platform/windows/ShellCalls.h"

namespace vantrel::test {

struct FakeShell final : ShellCalls {
    void ExploreFolder(const std::wstring& folder) override { explored = folder; }
    void NotifyIcon(DWORD message, NOTIFYICONDATAW data) override {
        icon_messages.push_back(message);
        icon = data;
    }

    /// What the shell sends for the mouse on the icon.
    void UseMouse(LPARAM mouse_message) const {
        SendMessageW(icon.hWnd, icon.uCallbackMessage, icon.uID, mouse_message);
    }

    std::wstring explored;
    std::vector<DWORD> icon_messages;
    NOTIFYICONDATAW icon{};
};

}  // namespace vantrel::test
