/*
 * Installs a copy of the program in a fresh folder, starts it and operates it through window
 * messages. InstallProgram writes the settings file before the start, and the constructor passes
 * the simulated deck's settings in the environment. Controls are found by their caption and
 * windows by class and process. Whatever the program does in its own time is polled with
 * Eventually, which turns a wait in vain into a test failure.
 */
#include "tests/end_to_end/RunningProgram.h"

#include <gtest/gtest.h>

#include "platform/windows/Process.h"
#include "platform/windows/ProfileSection.h"
#include "tests/support/Eventually.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

ProfileSection SettingsFile(const fs::path& folder) {
    return {folder / "Vantrel.INI", L"Capture"};
}

// Sends the message itself, since GetWindowTextW does not fetch the text of a control in another
// process. Text beyond 1023 characters is cut off.
std::wstring TextOf(HWND window) {
    wchar_t text[1024] = {};
    SendMessageW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    return text;
}

// Searches depth first. A disabled control does not match, so waiting for a button also waits
// until it can be used.
HWND FindControl(HWND parent, const std::wstring& caption) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (TextOf(child) == caption && IsWindowEnabled(child))
            return child;
        if (const HWND inner = FindControl(child, caption))
            return inner;
    }
    return nullptr;
}

HWND WaitForControl(HWND parent, const std::wstring& caption) {
    HWND control = nullptr;
    EXPECT_TRUE(Eventually([&] { return (control = FindControl(parent, caption)) != nullptr; })) << caption;
    return control;
}

}  // namespace

fs::path InstallProgram(const Keys& settings) {
    fs::path folder = FreshTestFolder();
    fs::copy_file(fs::path(ExecutablePath()).replace_filename("Vantrel.exe"), folder / "Vantrel.exe");
    Keys keys = settings;
    // Adds defaults only for keys the caller has not set, as insert leaves existing ones alone.
    keys.insert({{L"Device", L"0"}, {L"SaveDir", folder}, {L"NameFormat", L"'capture'"}, {L"Folder", L"0"}});
    for (const auto& [key, value] : keys)
        EXPECT_TRUE(SettingsFile(folder).Write(key, value));
    return folder;
}

std::wstring StoredKey(const fs::path& folder, const std::wstring& key) {
    return SettingsFile(folder).Read(key).value_or(L"(missing)");
}

RunningProgram::RunningProgram(fs::path folder, const std::wstring& arguments, Keys deck)
    : folder_(std::move(folder)) {
    // A tape given by the caller wins over this default in the same way.
    deck.insert({{L"COUNT", L"1"}, {L"TAPE", Tape("mp2-188")}});
    // The new process inherits a copy of this process's environment, so the variables are set here
    // just for the start and cleared below. COUNT becomes SIMDECK_COUNT.
    for (const auto& [name, value] : deck)
        SetEnvironmentVariableW((L"SIMDECK_" + name).c_str(), value.c_str());

    std::wstring command = L'"' + (folder_ / "Vantrel.exe").wstring() + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // CreateProcessW may write to the command line, so it gets the string's own buffer rather than
    // a constant.
    EXPECT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &started));
    process_.reset(started.hProcess);
    CloseHandle(started.hThread);

    for (const auto& variable : deck)
        SetEnvironmentVariableW((L"SIMDECK_" + variable.first).c_str(), nullptr);
}

RunningProgram::~RunningProgram() {
    TerminateProcess(process_.get(), 1);
    // Termination is asynchronous, and the program's files can stay in use until the process has
    // really ended.
    WaitForSingleObject(process_.get(), INFINITE);
}

HWND RunningProgram::MainWindow() const {
    return TopLevelWindow(L"TFormVantrel");
}

void RunningProgram::Click(const std::wstring& caption) const {
    const HWND button = WaitForControl(MainWindow(), caption);
    // Sends the parent the notification a real click would cause, with the button's handle to
    // identify it. The call returns only when the handler has finished.
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

void RunningProgram::AddJob(const fs::path& input, const fs::path& output) const {
    for (const auto& [label, path] : {std::pair{L" Input Filename", input}, {L"Output Filename", output}}) {
        // The edit box is taken to be the sibling right after its label. Captions are compared
        // exactly, including the leading space of the first one.
        const HWND edit = GetWindow(WaitForControl(MainWindow(), label), GW_HWNDNEXT);
        SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    }
    Click(L"Add Job");
}

std::wstring RunningProgram::AnswerBox() const {
    // This is the window class of standard dialogs, message boxes included. A message box gives
    // its text control the identifier 0xFFFF, so the result reads like "ERROR: Cannot write output
    // file".
    const HWND box = TopLevelWindow(L"#32770");
    std::wstring content = TextOf(box) + L": " + TextOf(GetDlgItem(box, 0xFFFF));
    PostMessageW(box, WM_CLOSE, 0, 0);
    EXPECT_TRUE(Eventually([&] { return !IsWindow(box); }));
    return content;
}

void RunningProgram::WaitForSize(const fs::path& name, uintmax_t size) const {
    EXPECT_TRUE(Eventually([&] {
        std::error_code missing;
        // For a missing file, file_size returns the largest possible value, which would pass the
        // comparison. The error code is therefore checked after it.
        return fs::file_size(folder_ / name, missing) >= size && !missing;
    })) << name;
}

void RunningProgram::Close() const {
    PostMessageW(MainWindow(), WM_CLOSE, 0, 0);
    // An assertion, so that the exit code is not read while the program still runs.
    ASSERT_TRUE(Eventually([&] { return HasEnded(); }));
    DWORD exit_code = 1;
    GetExitCodeProcess(process_.get(), &exit_code);
    EXPECT_EQ(exit_code, 0);
}

bool RunningProgram::HasEnded() const {
    return WaitForSingleObject(process_.get(), 0) == WAIT_OBJECT_0;
}

HWND RunningProgram::TopLevelWindow(const wchar_t* window_class) const {
    HWND window = nullptr;
    EXPECT_TRUE(Eventually([&] {
        DWORD owner = 0;
        // Each try continues after the window found last, which passes over windows of the same
        // class in other processes. At the end of the list the window is null and the owner stays
        // 0, so the next try starts from the top.
        window = FindWindowExW(nullptr, window, window_class, nullptr);
        GetWindowThreadProcessId(window, &owner);
        return owner == GetProcessId(process_.get()) && IsWindowVisible(window);
    })) << window_class;
    return window;
}

}  // namespace vantrel::test
