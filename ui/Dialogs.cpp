/*
 * Shows the system's message box, file dialogs and folder browser. Each call returns only when the
 * user has finished, and a dialog that yields no path gives nullopt.
 */
#include "ui/Dialogs.h"

#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>

namespace vantrel {

int SystemDialogs::ShowMessage(HWND owner, const Message& message) {
    return MessageBoxW(owner, message.text.c_str(), message.caption.c_str(), message.style);
}

std::optional<std::wstring> SystemDialogs::ChooseFile(HWND owner, const FileDialog& dialog) {
    // The system wants each part ended by a null and the list by one more. "Text|*.txt" gains a
    // final "|", all bars become nulls, and the string's own terminator closes the list.
    std::wstring filter = dialog.filter + std::wstring(L"|");
    std::replace(filter.begin(), filter.end(), L'|', L'\0');
    // The buffer is all nulls, so the dialog opens with no file name filled in.
    std::wstring path(UNICODE_STRING_MAX_CHARS, L'\0');

    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.lpstrFilter = filter.c_str();
    request.lpstrFile = path.data();
    request.nMaxFile = path.size();
    request.lpstrTitle = dialog.title;
    request.lpstrDefExt = dialog.default_extension;
    // OFN_NOCHANGEDIR keeps browsing from moving the process's current directory, on which
    // relative paths depend.
    request.Flags = dialog.options | OFN_EXPLORER | OFN_NOCHANGEDIR;
    if (!(dialog.kind == FileDialog::Kind::Open ? GetOpenFileNameW(&request) : GetSaveFileNameW(&request)))
        return std::nullopt;
    // Going through c_str() ends the result at the first null instead of returning the whole
    // buffer. With OFN_ALLOWMULTISELECT the further names would be lost.
    return path.c_str();
}

std::optional<std::wstring> SystemDialogs::ChooseFolder(HWND owner, const wchar_t* title) {
    wchar_t path[MAX_PATH] = {};
    BROWSEINFOW request{};
    request.hwndOwner = owner;
    request.pszDisplayName = path;
    request.lpszTitle = title;
    request.ulFlags = BIF_RETURNONLYFSDIRS;
    ITEMIDLIST* const folder = SHBrowseForFolderW(&request);
    const bool chosen = folder && SHGetPathFromIDListW(folder, path);
    // The item list belongs to the caller. It is null after a cancel, which CoTaskMemFree accepts.
    CoTaskMemFree(folder);
    if (!chosen)
        return std::nullopt;
    return path;
}

}  // namespace vantrel
