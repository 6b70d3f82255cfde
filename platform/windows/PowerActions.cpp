/*
 * Turns requests to shut down, power off, stand by or hibernate into Win32 calls, and can hold off
 * idle sleep. The first four enable the shutdown privilege on the process token beforehand,
 * because Windows refuses them without it.
 */
#include "platform/PowerActions.h"

#include "platform/windows/Handle.h"

namespace vantrel {
namespace {

void EnableShutdownPrivilege() {
    HANDLE opened = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &opened))
        return;
    const Owned<HANDLE> token(opened);
    // Room for one privilege, whose Luid the lookup below fills in.
    TOKEN_PRIVILEGES privileges{1, {{{}, SE_PRIVILEGE_ENABLED}}};
    if (LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege", &privileges.Privileges[0].Luid))
        AdjustTokenPrivileges(token.get(), FALSE, &privileges, 0, nullptr, nullptr);
}

}  // namespace

void SystemPowerActions::ShutdownWindows() {
    EnableShutdownPrivilege();
    ExitWindowsEx(EWX_SHUTDOWN | EWX_FORCE, 0);
}

void SystemPowerActions::StandbySystem() {
    EnableShutdownPrivilege();
    SetSystemPowerState(/*fSuspend=*/TRUE, /*fForce=*/TRUE);
}

void SystemPowerActions::HibernateSystem() {
    EnableShutdownPrivilege();
    SetSystemPowerState(/*fSuspend=*/FALSE, /*fForce=*/TRUE);
}

void SystemPowerActions::PowerOffWindows() {
    EnableShutdownPrivilege();
    ExitWindowsEx(EWX_POWEROFF | EWX_FORCE, 0);
}

void SystemPowerActions::KeepAwake(bool awake) {
    // ES_CONTINUOUS alone withdraws an earlier request. Windows keeps the request per thread, so
    // the thread that made it must also withdraw it.
    SetThreadExecutionState(ES_CONTINUOUS | (awake ? ES_SYSTEM_REQUIRED : 0));
}

}  // namespace vantrel
