/*
 * Installs a driver image as a kernel service for as long as an object lives. The constructor
 * first removes a service of the same name, then creates and starts its own; the destructor stops
 * and deletes it. A failed step goes through Require, which must directly follow the call it
 * checks, since it throws with the thread's last error.
 */
#include "tests/driver/wine/KernelService.h"

#include <filesystem>
#include <system_error>

namespace vantrel::test {

namespace {

std::filesystem::path ProgramFolder() {
    wchar_t path[4096];
    GetModuleFileNameW(nullptr, path, std::size(path));
    return std::filesystem::path(path).parent_path();
}

void Require(bool succeeded, const char* action) {
    if (!succeeded)
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), action);
}

void Remove(SC_HANDLE service) {
    SERVICE_STATUS status;
    ControlService(service, SERVICE_CONTROL_STOP, &status);
    // A stop may still be under way when ControlService returns, so this polls until the state
    // changes. A failed query ends the loop too.
    while (QueryServiceStatus(service, &status) && status.dwCurrentState == SERVICE_STOP_PENDING)
        Sleep(1);
    DeleteService(service);
}

}  // namespace

KernelService::KernelService(const std::wstring& name) {
    const Handle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
    Require(manager != nullptr, "opening the service manager");
    // Left by a run that was cut short.
    if (const Handle stale{OpenServiceW(manager.get(), name.c_str(), SERVICE_ALL_ACCESS)})
        Remove(stale.get());

    const std::filesystem::path image = ProgramFolder() / (name + L".sys");
    service_.reset(CreateServiceW(manager.get(), name.c_str(), name.c_str(), SERVICE_ALL_ACCESS,
                                  SERVICE_KERNEL_DRIVER, SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL,
                                  image.c_str(), L"PlugwardTest", nullptr, nullptr, nullptr, nullptr));
    Require(service_ != nullptr, "creating the service");
    Require(StartServiceW(service_.get(), 0, nullptr), "starting the service");
}

KernelService::~KernelService() {
    Remove(service_.get());
}

}  // namespace vantrel::test
