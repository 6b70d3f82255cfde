/*
 * Creates devices and links them into a stack. Each device points to the one above it, and
 * `is_attached` records the opposite side: that it sits on another. Attaching sets both and
 * detaching clears both, which lets deletion detect a device that is still attached.
 */
#include "sim/kernel/Executive.h"
#include "sim/kernel/Kernel.h"
#include "sim/kernel/Synchronization.h"

using namespace vantrel::sim;

namespace {

// The casts below rely on every device having been created by IoCreateDevice.
struct Device : DEVICE_OBJECT {
    bool is_attached;
};

}  // namespace

NTSTATUS IoCreateDevice(DRIVER_OBJECT* driver, ULONG extension_size, UNICODE_STRING* /*name*/, ULONG type,
                        ULONG characteristics, BOOLEAN exclusive, DEVICE_OBJECT** device) {
    RequirePassiveLevel("device creation");
    if (!Kernel::Current().MayAllocate())
        return STATUS_INSUFFICIENT_RESOURCES;
    *device = new (NewBlock(sizeof(Device), "device"))
        Device{{.DriverObject = driver,
                .AttachedDevice = nullptr,
                .DeviceExtension = NewBlock(extension_size, "device extension"),
                .DeviceType = type,
                .Characteristics = characteristics,
                .Flags = DO_DEVICE_INITIALIZING | (exclusive ? DO_EXCLUSIVE : 0),
                .StackSize = 1},
               false};
    return STATUS_SUCCESS;
}

void IoDeleteDevice(DEVICE_OBJECT* device) {
    Kernel& kernel = Kernel::Current();
    if (static_cast<Device*>(device)->is_attached)
        kernel.Fault("device deleted while attached");
    // The driver above holds a reference, and may still send requests.
    kernel.Retire(device->DeviceExtension);
    kernel.Retire(device);
}

DEVICE_OBJECT* IoAttachDeviceToDeviceStack(DEVICE_OBJECT* device, DEVICE_OBJECT* target) {
    if (!Kernel::Current().MayAllocate())
        return nullptr;
    // The target may be any device of the stack; the new one goes on top, and the caller gets the
    // device directly beneath it.
    while (target->AttachedDevice)
        target = target->AttachedDevice;
    target->AttachedDevice = device;
    // An IRP needs one stack location per device it can pass: 1 for the bottom device, 2 for the
    // next, 3 for the one above that.
    device->StackSize = target->StackSize + 1;
    static_cast<Device*>(device)->is_attached = true;
    return target;
}

void IoDetachDevice(DEVICE_OBJECT* lower) {
    // Something must be attached to `lower`, as the pointer is used unchecked.
    static_cast<Device*>(lower->AttachedDevice)->is_attached = false;
    lower->AttachedDevice = nullptr;
}
