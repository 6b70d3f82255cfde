#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace vantrel {

class ShellCalls {
public:
    virtual ~ShellCalls() = default;
    virtual void ExploreFolder(const std::wstring& folder) = 0;
    /// `message` is NIM_ADD, NIM_MODIFY or NIM_DELETE.
    virtual void NotifyIcon(DWORD message, NOTIFYICONDATAW icon) = 0;
};

class SystemShell final : public ShellCalls {
public:
    void ExploreFolder(const std::wstring& folder) override;
    void NotifyIcon(DWORD message, NOTIFYICONDATAW icon) override;
};

/// The whole path of the first file of a drop. Releases the drop.
std::wstring TakeDroppedFile(HDROP drop);

}  // namespace vantrel
