/*
 * Claims the single instance, then sets up COM, runs the main window's message loop and tears down
 * in reverse. When the claim gives null, the process ends with 0 and opens no window.
 */
#include <windows.h>

#include <objbase.h>

#include "app/SingleInstance.h"
#include "app/rules/PathText.h"
#include "app/window/MainForm.h"
#include "platform/windows/Process.h"

namespace vantrel {
namespace {

void RunMainWindow() {
    // These four are declared before the form, so they are destroyed after it.
    SystemClock clock;
    SystemDialogs dialogs;
    SystemPowerActions power;
    SystemShell shell;
    TFormVantrel FormVantrel({clock, dialogs, power, shell, SystemLocale(), Stem(ExecutablePath()) + L".INI",
                              CommandLineArguments()});
    FormVantrel.Open();
    while (FormVantrel.ServeOneMessage()) {
    }
    FormVantrel.FormCloseQuery();
}

}  // namespace
}  // namespace vantrel

int WINAPI WinMain(HINSTANCE, HINSTANCE, char*, int) {
    // The claim lives until the end of this block, so it outlasts both the window and COM.
    if (const auto instance = vantrel::ClaimSingleInstance()) {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        vantrel::RunMainWindow();
        CoUninitialize();
    }
    return 0;
}
