/*
 * Decides whether this process may run by means of named mutexes, and otherwise raises the window
 * of the program that is already there. Existing mutexes are tried first; creating our own then
 * settles a race between two copies that both found none.
 */
#include "app/SingleInstance.h"

#include "app/rules/Messages.h"
#include "app/window/MainForm.h"

namespace vantrel {

namespace {

struct Rival {
    const wchar_t* mutex;
    const wchar_t* window_class;
};

constexpr Rival kOtherInstance{messages::kApplicationTitle, TFormVantrel::kWindowClass};
constexpr Rival kWriterProgram{L"Tapeloom by halvik", L"TfrmScrivan"};

void BringForward(const Rival& rival) {
    const HWND found = FindWindowW(rival.window_class, nullptr);
    if (!found)
        return;
    SetForegroundWindow(found);
    // An owned window is minimised and restored through its owner, so the restore command goes
    // there when there is one.
    const HWND owner = GetWindow(found, GW_OWNER);
    if (const HWND window = owner ? owner : found; IsIconic(window) || !IsWindowVisible(found))
        SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, -1);
}

}  // namespace

Owned<HANDLE> ClaimSingleInstance() {
    for (const Rival& rival : {kOtherInstance, kWriterProgram}) {
        if (const Owned<HANDLE> held(OpenMutexW(MUTEX_ALL_ACCESS, FALSE, rival.mutex)); held) {
            BringForward(rival);
            return nullptr;
        }
    }
    Owned<HANDLE> mutex(CreateMutexW(nullptr, FALSE, kOtherInstance.mutex));
    // CreateMutexW also gives a handle when the mutex already exists; only the last error tells
    // the two apart, so no other call may come between.
    if (mutex && GetLastError() != ERROR_ALREADY_EXISTS)
        return mutex;
    BringForward(kOtherInstance);  // started at the same moment, or with rights that this one lacks
    return nullptr;
}

}  // namespace vantrel
