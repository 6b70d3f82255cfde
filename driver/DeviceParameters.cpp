#include "driver/DeviceParameters.h"

namespace plugward {

static_assert(sizeof(KEY_VALUE_FULL_INFORMATION) == 24);

void ReadDeviceParameters(DEVICE_OBJECT* physical_device) {
    HANDLE key = nullptr;
    if (!NT_SUCCESS(IoOpenDeviceRegistryKey(physical_device, PLUGPLAY_REGKEY_DEVICE, KEY_READ, &key)))
        return;
    ULONG value = 0;
    ReadRegistryValue(key, L"SampleFilterParam", &value, sizeof(value));
    ReadRegistryValue(key, L"SampleFilterParam2", &value, sizeof(value));
    ZwClose(key);
}

NTSTATUS ReadRegistryValue(HANDLE key, const WCHAR* value_name, void* destination, ULONG destination_size) {
    UNICODE_STRING name;
    RtlInitUnicodeString(&name, value_name);

    const ULONG size = destination_size + name.MaximumLength + sizeof(KEY_VALUE_FULL_INFORMATION);
    const PoolBuffer buffer(static_cast<UCHAR*>(ExAllocatePoolWithTag(PagedPool, size, kPoolTag)));
    if (!buffer.Get())
        return STATUS_NO_MEMORY;

    ULONG needed = 0;
    const NTSTATUS status = ZwQueryValueKey(key, &name, KeyValueFullInformation, buffer.Get(), size, &needed);
    if (NT_SUCCESS(status)) {
        const auto& value = *reinterpret_cast<KEY_VALUE_FULL_INFORMATION*>(buffer.Get());
        // An empty value has no meaningful data offset.
        if (const ULONG length = Min(value.DataLength, destination_size); length > 0)
            RtlCopyMemory(destination, buffer.Get() + value.DataOffset, length);
    }
    return status;
}

}  // namespace plugward
