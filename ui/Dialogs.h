#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace vantrel {

struct Message {
    std::wstring text;
    std::wstring caption;
    /// MB_ flags: the buttons and the icon.
    UINT style = MB_OK;

    bool operator==(const Message&) const = default;
};

struct FileDialog {
    enum class Kind { Open, Save };

    Kind kind;
    /// Descriptions and patterns, separated by "|".
    const wchar_t* filter;
    /// OFN_ flags.
    DWORD options;
    const wchar_t* default_extension = nullptr;
    const wchar_t* title = nullptr;
};

/// Everything that waits for the user. Messages, and so ticks, are dispatched meanwhile.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    /// The button pressed, such as IDNO.
    virtual int ShowMessage(HWND owner, const Message& message) = 0;
    /// Empty when the user cancels.
    virtual std::optional<std::wstring> ChooseFile(HWND owner, const FileDialog& dialog) = 0;
    virtual std::optional<std::wstring> ChooseFolder(HWND owner, const wchar_t* title) = 0;
};

class SystemDialogs final : public Dialogs {
public:
    int ShowMessage(HWND owner, const Message& message) override;
    std::optional<std::wstring> ChooseFile(HWND owner, const FileDialog& dialog) override;
    std::optional<std::wstring> ChooseFolder(HWND owner, const wchar_t* title) override;
};

}  // namespace vantrel
