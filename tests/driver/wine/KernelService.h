#pragma once

#include <windows.h>

#include <memory>
#include <string>

namespace vantrel::test {

/// Keeps the driver <name>.sys from this program's folder loaded. All such drivers share one address
/// space, which Wine gives to the drivers of one load order group. Throws when the driver does not load.
class KernelService {
public:
    explicit KernelService(const std::wstring& name);
    ~KernelService();

private:
    struct Closer {
        void operator()(SC_HANDLE handle) const { CloseServiceHandle(handle); }
    };
    using Handle = std::unique_ptr<SC_HANDLE__, Closer>;

    Handle service_;
};

}  // namespace vantrel::test
