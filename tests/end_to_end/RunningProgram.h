#pragma once

#include <map>

#include "platform/windows/Handle.h"
#include "tests/support/TestFiles.h"

namespace vantrel::test {

using Keys = std::map<std::wstring, std::wstring>;

/// Puts a copy of Vantrel.exe into a fresh folder, with settings that choose deck 0 and record to
/// capture.mpg in that folder, and with these keys.
std::filesystem::path InstallProgram(const Keys& settings = {});
std::wstring StoredKey(const std::filesystem::path& folder, const std::wstring& key);

/// One run of the installed program, worked from outside. It is killed if it still runs at the end.
class RunningProgram {
public:
    /// `deck` holds SIMDECK_ variables without that prefix. Without any, one deck plays the tape "mp2-188".
    explicit RunningProgram(std::filesystem::path folder, const std::wstring& arguments = {}, Keys deck = {});
    ~RunningProgram();

    /// Each waits for what it needs.
    HWND MainWindow() const;
    void Click(const std::wstring& caption) const;
    /// Puts a job into the batch list; the fixed output folder must be off.
    void AddJob(const std::filesystem::path& input, const std::filesystem::path& output) const;
    /// Closes the next message box and gives "caption: text".
    std::wstring AnswerBox() const;
    void WaitForSize(const std::filesystem::path& name, uintmax_t size) const;
    /// Closes the window, and expects the process to end well.
    void Close() const;

    bool HasEnded() const;

private:
    HWND TopLevelWindow(const wchar_t* window_class) const;

    std::filesystem::path folder_;
    Owned<HANDLE> process_;
};

}  // namespace vantrel::test
