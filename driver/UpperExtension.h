#pragma once

#include "driver/Kernel.h"

namespace plugward {

struct StreamInstance;

constexpr ULONG kMaxStreams = 4;

enum DeviceState : ULONG {
    DevInit,
    DevStarting,
    DevActive,
    DevStartError,
    DevHalted,
    DevSleeping,
    DevVanished,
    DevDetached,
};

/// The extension of the filter's device object.
struct UpperExtension {
    ULONG OpenCount;
    ULONG NextSlot;
    StreamInstance* StreamSlots[kMaxStreams];
    Atomic<DeviceState> PnpPowerState;
    DEVICE_OBJECT* OwnDevice;
    DEVICE_OBJECT* PhysicalDevice;  ///< Receives every IEC 61883 request.
    DEVICE_OBJECT* LowerDevice;     ///< Receives everything that is passed down.
    DEVICE_CAPABILITIES Caps;
    LONG ActiveIo;      ///< 0 stands for the device's own reference, which only the remove drops.
    KEVENT DrainEvent;  ///< Set when ActiveIo falls below 0.
    /// Guards the three table fields at the top, and each stream's use count and abort state.
    KSPIN_LOCK TableLock;
};

static_assert(sizeof(DEVICE_CAPABILITIES) == 64);

inline UpperExtension& ExtensionOf(DEVICE_OBJECT* device) {
    return *static_cast<UpperExtension*>(device->DeviceExtension);
}

inline void ActiveIoIncrement(UpperExtension& extension) {
    InterlockedIncrement(&extension.ActiveIo);
}

inline void ActiveIoDecrement(UpperExtension& extension) {
    if (InterlockedDecrement(&extension.ActiveIo) < 0)
        KeSetEvent(&extension.DrainEvent, IO_NO_INCREMENT, FALSE);
}

}  // namespace plugward
