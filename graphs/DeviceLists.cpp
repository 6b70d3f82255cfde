/*
 * Builds two lists from the system's device categories, one of video inputs that report themselves
 * as VCRs and one of registered filters, and hands out their names and monikers. A scan fills both
 * by appending, in the order of enumeration. Names are then read one at a time through a cursor,
 * while lookups go by index for decks and by name for filters.
 */
#include "graphs/DeviceLists.h"

#include <algorithm>
#include <utility>

namespace vantrel {
namespace {

// A reservation stores its deck as one digit.
constexpr size_t kMaxDecks = 9;

std::vector<ComPtr<IMoniker>> MonikersOf(ICreateDevEnum& system, REFCLSID category) {
    std::vector<ComPtr<IMoniker>> monikers;
    ComPtr<IEnumMoniker> enumerator;
    // An empty category gives S_FALSE and a null enumerator, so testing with FAILED would let a
    // null pointer through to the loop.
    if (system.CreateClassEnumerator(category, enumerator.GetAddressOf(), 0) != S_OK)
        return monikers;
    for (ComPtr<IMoniker> next; enumerator->Next(1, next.ReleaseAndGetAddressOf(), nullptr) == S_OK;)
        monikers.push_back(next);
    return monikers;
}

/// Empty when the property cannot be read.
std::wstring ReadText(IMoniker& moniker, const wchar_t* property) {
    ComPtr<IPropertyBag> bag;
    if (FAILED(moniker.BindToStorage(nullptr, nullptr, IID_IPropertyBag, OutPointer(bag))))
        return {};
    VARIANT value;
    VariantInit(&value);
    std::wstring text;
    // A null BSTR is a valid empty string, but a wstring must not be built from a null pointer.
    if (SUCCEEDED(bag->Read(property, &value, nullptr)) && value.vt == VT_BSTR && value.bstrVal)
        text = value.bstrVal;
    // Frees the BSTR, so the text has to be copied before this.
    VariantClear(&value);
    return text;
}

bool IsVcr(IMoniker& moniker) {
    ComPtr<IAMExtDevice> device;
    LONG type = 0;
    double unused = 0;
    // A device that cannot be bound, lacks this interface or reports another type is left out of
    // the deck list.
    return SUCCEEDED(moniker.BindToObject(nullptr, nullptr, IID_IAMExtDevice, OutPointer(device))) &&
           SUCCEEDED(device->GetCapability(ED_DEVCAP_DEVICE_TYPE, &type, &unused)) && type == ED_DEVTYPE_VCR;
}

}  // namespace

void DeviceLists::ScanDevices() {
    ComPtr<ICreateDevEnum> system;
    // On failure both lists stay as they were, and nothing is reported.
    if (!CreateObject(CLSID_SystemDeviceEnum, IID_ICreateDevEnum, system))
        return;
    ListDecks(*system.Get());
    ListFilters(*system.Get());
}

TCapDeviceInfo DeviceLists::Deck(int index) const {
    // An index out of range gives an entry with a null moniker, which callers must expect.
    return index >= 0 && index < std::ssize(Devices) ? Devices[index] : TCapDeviceInfo{};
}

TCapDeviceInfo DeviceLists::LastFilterNamed(const std::wstring& name) const {
    // Searches from the back, so among filters with the same name the one listed last wins.
    const auto match = std::find_if(Filters.rbegin(), Filters.rend(),
                                    [&](const TCapDeviceInfo& filter) { return filter.Name == name; });
    return match != Filters.rend() ? *match : TCapDeviceInfo{};
}

std::wstring DeviceLists::NextName(const std::vector<TCapDeviceInfo>& list, size_t& cursor) {
    // With the names A and B, successive calls give A, B, an empty string, then A again. An empty
    // list gives an empty string every time.
    if (cursor < list.size())
        return list[cursor++].Name;
    cursor = 0;
    return {};
}

void DeviceLists::ListDecks(ICreateDevEnum& system) {
    int unnamed = 0;
    for (const ComPtr<IMoniker>& moniker : MonikersOf(system, CLSID_VideoInputDeviceCategory)) {
        // Tested before IsVcr, so no further device is bound once the list is full.
        if (Devices.size() == kMaxDecks)
            break;
        if (!IsVcr(*moniker.Get()))
            continue;

        const std::wstring vendor = ReadText(*moniker.Get(), L"VendorText");
        const std::wstring model = ReadText(*moniker.Get(), L"ModelText");
        std::wstring name = ReadText(*moniker.Get(), L"FriendlyName") + L" (";
        ptrdiff_t number = 0;
        if (vendor.empty() && model.empty()) {
            name += L"Unknown Video";
            number = ++unnamed;
        } else {
            name.append(vendor).append(L" ").append(model);
            // Counts the earlier decks whose names begin with the same text, which still lacks its
            // number and closing bracket. Two equal decks become "DV (V M #1)" and "DV (V M #2)".
            // Decks without vendor and model share one running count instead, whatever their
            // friendly names.
            number = 1 + std::count_if(Devices.begin(), Devices.end(), [&](const TCapDeviceInfo& earlier) {
                         return earlier.Name.starts_with(name);
                     });
        }
        Devices.push_back({name + L" #" + std::to_wstring(number) + L")", moniker});
    }
}

void DeviceLists::ListFilters(ICreateDevEnum& system) {
    for (const ComPtr<IMoniker>& moniker : MonikersOf(system, CLSID_LegacyAmFilterCategory)) {
        // Nobody can ask for a filter without a name, and its entry would look like the end of the list.
        if (std::wstring name = ReadText(*moniker.Get(), L"FriendlyName"); !name.empty())
            Filters.push_back({std::move(name), moniker});
    }
}

}  // namespace vantrel
