// The DLL as a COM server: its classes, their factory, and their entries in the registry.

#include <olectl.h>

#include <string>

#include "sim/deck/DeckFilter.h"
#include "sim/deck/Packetiser.h"

namespace vantrel::sim {
namespace {

// The classes are numbered: the decks, and then this.
constexpr int kPacketiser = kDeckCount;

/// The device enumerator sorts by class identifier, which keeps the decks in their order.
CLSID ClassId(int number) {
    // The classes differ only in the last byte, from which DllGetClassObject reads the number
    // back.
    return {
        0x7A1D5C30, 0x64E2, 0x4B8F, {0x9C, 0x51, 0x0D, 0x3E, 0x88, 0xB4, 0x27, static_cast<uint8_t>(number)}};
}

// Makes filters of one class, chosen by its number. A deck can be created only while it is plugged
// in, which is checked anew at each call.
class Factory final : public ComObject<IClassFactory, IID_IClassFactory> {
public:
    explicit Factory(int number) : number_(number) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;

        // Holds the filter for the length of this call. QueryInterface gives the caller a
        // reference of its own, and if it fails, the filter goes when this pointer does.
        ComPtr<IBaseFilter> filter;
        if (number_ == kPacketiser)
            filter = new Packetiser(ClassId(number_));
        else if (Deck& deck = Deck::Numbered(number_);
                 deck.With([](const Deck::State& state) { return state.plugged_in; }))
            filter = new DeckFilter(ClassId(number_), deck);
        // No filter means that the deck is unplugged, so the caller hears of a missing device, not
        // of an unknown class.
        return filter ? filter->QueryInterface(iid, object) : kNotConnected;
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

private:
    int number_;
};

HRESULT RegisterClass(const CLSID& clsid) {
    // Its address lies inside this module, by which GetModuleHandleExW finds the DLL. A null
    // module would give the path of the host program instead.
    static const char somewhere_in_this_dll = 0;
    HMODULE module = nullptr;
    wchar_t path[MAX_PATH];
    // A GUID in text form has 38 characters with its braces and hyphens, so 39 with the
    // terminator.
    wchar_t id[40];
    // The reference count is left unchanged, so the handle needs no FreeLibrary.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&somewhere_in_this_dll), &module);
    GetModuleFileNameW(module, path, MAX_PATH);
    StringFromGUID2(clsid, id, std::size(id));

    const std::wstring key = L"CLSID\\" + std::wstring(id) + L"\\InprocServer32";
    const auto set = [&](const wchar_t* name, const std::wstring& text) {
        // The registry counts bytes and wants the terminator included: "Both" gives (4 + 1) * 2 =
        // 10.
        const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
        return RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, text.c_str(), size) ==
               ERROR_SUCCESS;
    };
    // A null name sets the key's default value, where COM looks for the DLL's path. "Both" lets
    // the objects be created directly in either kind of apartment.
    return set(nullptr, path) && set(L"ThreadingModel", L"Both") ? S_OK : SELFREG_E_CLASS;
}

HRESULT WriteText(IMoniker& moniker, const wchar_t* property, const wchar_t* text) {
    ComPtr<IPropertyBag> bag;
    HRESULT result = moniker.BindToStorage(nullptr, nullptr, IID_IPropertyBag, OutPointer(bag));
    if (FAILED(result))
        return result;
    VARIANT value{};
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(text);
    result = bag->Write(property, &value);
    // Frees the string whether or not the write succeeded.
    VariantClear(&value);
    return result;
}

/// Null for a class without vendor and model texts.
const wchar_t* ModelText(int number) {
    // Numbers 0 and 1 are an SD-1, 2 and 3 have no texts, and decks from 4 on are an SD-2.
    if (number == 2 || number == 3 || number == kPacketiser)
        return nullptr;
    return number < 2 ? L"SD-1" : L"SD-2";
}

// Registers the COM class first and then the filter under its category. The mapper returns a
// moniker for the new entry, and the vendor and model texts are written through it, so they have
// to come last.
HRESULT RegisterFilter(IFilterMapper2& mapper, int number) {
    const bool is_deck = number != kPacketiser;
    const wchar_t* name = is_deck ? L"D-VHS Deck" : L"MPEG2 Transport to Source Packets";
    const CLSID& category = is_deck ? CLSID_VideoInputDeviceCategory : CLSID_LegacyAmFilterCategory;
    REGFILTER2 description{};
    description.dwVersion = 2;
    // Keeps the graph builder from choosing these filters by itself when it connects pins; a
    // client has to ask for them.
    description.dwMerit = MERIT_DO_NOT_USE;

    ComPtr<IMoniker> moniker;
    HRESULT result = RegisterClass(ClassId(number));
    if (SUCCEEDED(result))
        result = mapper.RegisterFilter(ClassId(number), name, moniker.GetAddressOf(), &category, nullptr,
                                       &description);
    const wchar_t* model = ModelText(number);
    // A class without texts is finished here, with the mapper's result.
    if (FAILED(result) || !model)
        return result;
    result = WriteText(*moniker.Get(), L"VendorText", L"Simulated");
    return SUCCEEDED(result) ? WriteText(*moniker.Get(), L"ModelText", model) : result;
}

}  // namespace
}  // namespace vantrel::sim

using namespace vantrel;
using namespace vantrel::sim;

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    *object = nullptr;
    const int number = clsid.Data4[7];
    // The last byte only suggests a number. Comparing the whole identifier turns away a foreign
    // one that happens to end in a valid number.
    if (number > kPacketiser || clsid != ClassId(number))
        return CLASS_E_CLASSNOTAVAILABLE;
    const ComPtr<IClassFactory> factory = new Factory(number);
    return factory->QueryInterface(iid, object);
}

// The decks' state must last as long as the process.
STDAPI DllCanUnloadNow() {
    return S_FALSE;
}

STDAPI DllRegisterServer() {
    ComPtr<IFilterMapper2> mapper;
    HRESULT result = CreateObject(CLSID_FilterMapper2, IID_IFilterMapper2, mapper) ? S_OK : SELFREG_E_CLASS;
    // Goes through the decks in order and ends with the packetiser, whose number equals
    // kDeckCount; hence the <=. The first failure ends the loop and becomes the result.
    for (int number = 0; number <= kPacketiser && SUCCEEDED(result); ++number)
        result = RegisterFilter(*mapper.Get(), number);
    return result;
}
