/*
 * Asks Windows for the running program's path, its arguments and its version text.
 */
#include "platform/windows/Process.h"

#include <windows.h>

#include <shellapi.h>

namespace vantrel {

std::wstring ExecutablePath() {
    // The buffer has room for the longest path Windows can give; the resize then cuts it to the
    // characters written.
    std::wstring path(UNICODE_STRING_MAX_CHARS, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), path.size()));
    return path;
}

std::vector<std::wstring> CommandLineArguments() {
    int count = 0;
    wchar_t** const words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!words)
        return {};
    // The words are copied here because LocalFree releases the one block that holds them all.
    std::vector<std::wstring> arguments(words + 1, words + count);
    LocalFree(words);
    return arguments;
}

std::wstring GetExeFileVersion() {
    const std::wstring path = ExecutablePath();
    // Without a version resource the size is 0, and the result is an empty text.
    std::vector<BYTE> resource(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    void* text = nullptr;
    UINT length = 0;
    if (resource.empty() || !GetFileVersionInfoW(path.c_str(), 0, resource.size(), resource.data()) ||
        !VerQueryValueW(resource.data(), L"\\StringFileInfo\\041103A4\\FileVersion", &text, &length) ||
        length == 0)
        return {};
    return static_cast<const wchar_t*>(text);
}

}  // namespace vantrel
