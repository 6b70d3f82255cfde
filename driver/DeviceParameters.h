#pragma once

#include "driver/Kernel.h"

namespace plugward {

/// PASSIVE_LEVEL. Reads the two values of the device's hardware key. No behaviour depends on them.
void ReadDeviceParameters(DEVICE_OBJECT* physical_device);

/// PASSIVE_LEVEL. Copies as much of the value as it has and as fits.
NTSTATUS ReadRegistryValue(HANDLE key, const WCHAR* value_name, void* destination, ULONG destination_size);

}  // namespace plugward
