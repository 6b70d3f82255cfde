#pragma once

#include "app/rules/AppSettings.h"
#include "app/rules/ProgramFlags.h"
#include "app/workflows/Environment.h"
#include "app/workflows/Notices.h"
#include "engine/StreamEngine.h"
#include "graphs/DSCapture.h"
#include "platform/windows/ProfileSection.h"

namespace vantrel {

/// What the workflows and the pages share. Main thread only.
class ProgramContext {
public:
    /// `update_controls` brings the window in line with Flags and Settings.
    ProgramContext(Environment environment, HWND main_window, std::function<void()> update_controls);

    void LoadSettings();
    /// Each is false after a failed write, which it has reported.
    bool SaveSettings();
    bool WriteKey(const std::wstring& key, const std::wstring& text);
    std::optional<std::wstring> ReadKey(const std::wstring& key) const { return file_.Read(key); }

    /// Sets one of the flags, then UpdateControls.
    void SetFlag(bool ProgramFlags::*flag, bool value);

    /// Hands the options to the engine and makes it forget the last run.
    void PrepareEngine();

    /// The display for errors that no workflow handles.
    void ReportGeneralError(const std::wstring& text);
    /// Asks the running work to end and the window to close.
    void RequestClose();

    const Environment Env;
    const HWND MainWindow;
    const bool UseEnglish;
    const std::function<void()> UpdateControls;
    ProgramFlags Flags;
    AppSettings Settings;
    Notices Boxes;
    StreamEngine Engine;
    CDSCapture DSCap;

private:
    ProfileSection file_;
};

}  // namespace vantrel
