#pragma once

#include "driver/StreamInstance.h"
#include "sim/kernel/ClassDriver.h"
#include "sim/kernel/Client.h"

namespace vantrel::sim {

/// A kernel with the class driver and Plugward loaded, and the Plug and Play manager's side of things.
class DeviceStack {
public:
    explicit DeviceStack(Kernel::FaultHandler on_fault);
    /// Removes the device unless that has been done; then the kernel reports what is left.
    ~DeviceStack();

    NTSTATUS AddDevice();
    NTSTATUS Send(const IO_STACK_LOCATION& location) const { return Request(filter, location).Wait(); }
    NTSTATUS Pnp(UCHAR minor_function) const { return Send(Location(IRP_MJ_PNP, minor_function)); }

    Kernel kernel;
    ClassDriver below;
    DEVICE_OBJECT* filter = nullptr;  ///< Plugward's device, once added.

private:
    DRIVER_EXTENSION driver_extension_{};
    DRIVER_OBJECT driver_{};
};

/// The driver's own record of an open stream.
inline plugward::StreamInstance& InstanceOf(const Stream& stream) {
    return *static_cast<plugward::StreamInstance*>(stream.context);
}

}  // namespace vantrel::sim
