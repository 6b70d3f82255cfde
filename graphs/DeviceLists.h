#pragma once

#include <string>
#include <vector>

#include "graphs/Com.h"

namespace vantrel {

/// A deck under its display name, or a registered filter under its friendly name.
struct TCapDeviceInfo {
    std::wstring Name;
    ComPtr<IMoniker> Moniker;
};

/// The decks and the DirectShow filters of this PC.
class DeviceLists {
public:
    void ScanDevices();
    bool HasDeck() const { return !Devices.empty(); }

    std::wstring NextDeviceName() { return NextName(Devices, DeviceCursor); }
    std::wstring NextFilterName() { return NextName(Filters, FilterCursor); }

    /// Both give an entry without a moniker when there is no such thing.
    TCapDeviceInfo Deck(int index) const;
    TCapDeviceInfo LastFilterNamed(const std::wstring& name) const;

private:
    static std::wstring NextName(const std::vector<TCapDeviceInfo>& list, size_t& cursor);
    void ListDecks(ICreateDevEnum& system);
    void ListFilters(ICreateDevEnum& system);

    std::vector<TCapDeviceInfo> Devices;
    std::vector<TCapDeviceInfo> Filters;
    size_t DeviceCursor = 0;
    size_t FilterCursor = 0;
};

}  // namespace vantrel
