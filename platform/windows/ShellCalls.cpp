/*
 * Passes folder, tray icon and dropped file requests on to the Windows shell.
 */
#include "platform/windows/ShellCalls.h"

namespace vantrel {

void SystemShell::ExploreFolder(const std::wstring& folder) {
    ShellExecuteW(nullptr, L"explore", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void SystemShell::NotifyIcon(DWORD message, NOTIFYICONDATAW icon) {
    Shell_NotifyIconW(message, &icon);
}

std::wstring TakeDroppedFile(HDROP drop) {
    // This length leaves out the terminating null, so the second call must be told length + 1 or
    // it would cut the last character.
    const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
    std::wstring path(length, L'\0');
    DragQueryFileW(drop, 0, path.data(), length + 1);
    DragFinish(drop);
    return path;
}

}  // namespace vantrel
