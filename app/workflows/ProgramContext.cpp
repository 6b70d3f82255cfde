#include "app/workflows/ProgramContext.h"

#include <algorithm>

#include "app/rules/Messages.h"
#include "platform/MessagePump.h"

namespace vantrel {
namespace {

/// A look at an empty queue can cost as much as converting a block that is cached in memory, so after one the
/// queue is left alone for a millisecond. From a disk, that is still a look for every block.
class SparingPump {
public:
    bool operator()() {
        const auto now = std::chrono::steady_clock::now();
        if (now < next_look_)
            return false;
        const bool handled = PumpOneMessage();
        if (!handled)
            next_look_ = now + std::chrono::milliseconds(1);
        return handled;
    }

private:
    std::chrono::steady_clock::time_point next_look_;
};

}  // namespace

ProgramContext::ProgramContext(Environment environment, HWND main_window,
                               std::function<void()> update_controls)
    : Env(std::move(environment)),
      MainWindow(main_window),
      UseEnglish(!Env.locale.japanese),
      UpdateControls(std::move(update_controls)),
      Boxes(Env.dialogs, main_window, UseEnglish),
      Engine(SparingPump()),
      DSCap(Engine,
            [this](const std::wstring& text) {
                Boxes.Post({text, L"", MB_ICONERROR});
            }),
      file_(Env.settings_path, L"Capture") {}

void ProgramContext::LoadSettings() {
    Settings = ParseSettings([this](const wchar_t* key) { return ReadKey(key); });
}

bool ProgramContext::SaveSettings() {
    const std::vector<StoredSetting> stored = SettingsToStore(Settings);
    return std::all_of(stored.begin(), stored.end(),
                       [this](const StoredSetting& setting) { return WriteKey(setting.key, setting.text); });
}

bool ProgramContext::WriteKey(const std::wstring& key, const std::wstring& text) {
    const bool written = file_.Write(key, text);
    if (!written)
        ReportGeneralError(file_.Path() + L" に書き込めません");
    return written;
}

void ProgramContext::SetFlag(bool ProgramFlags::*flag, bool value) {
    Flags.*flag = value;
    Env.power.KeepAwake(Flags.Busy());  // a tape plays for hours without a key being touched
    UpdateControls();
}

void ProgramContext::PrepareEngine() {
    Engine.IncludePrivateStream = Settings.IncludePrivateStream;
    Engine.CheckPts = Settings.CheckPts;
    Engine.TrimToSync = Settings.TrimToSync;
    Engine.StopRequested = false;
    Engine.CaptureRestart = true;
    Engine.BytesRead = 0;
    Engine.InputSize = 0;
    Engine.CurrentVideoPid = 0;
    Engine.CurrentAudioPid = 0;
    Engine.Info.MarkStale();
    Engine.Info.ClearVideoStamps();
    Engine.Info.ClearAudioStamps();
}

void ProgramContext::ReportGeneralError(const std::wstring& text) {
    Boxes.Post({text, messages::kApplicationTitle, MB_ICONERROR});
}

void ProgramContext::RequestClose() {
    Flags.CloseRequested = true;
    if (Flags.Converting || Flags.SearchingPids)
        Engine.StopRequested = true;
    PostMessageW(MainWindow, WM_NULL, 0, 0);  // wakes the loop
}

}  // namespace vantrel
