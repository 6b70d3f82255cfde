#pragma once

#include <dshow.h>
#include <edevdefs.h>
#include <wrl/client.h>

namespace vantrel {

using Microsoft::WRL::ComPtr;

// The interface identifiers are passed by hand, because MinGW has no __uuidof for much of DirectShow.

/// Releases what `object` holds, for a call that fills it through a void**.
template <class Interface>
void** OutPointer(ComPtr<Interface>& object) {
    return reinterpret_cast<void**>(object.ReleaseAndGetAddressOf());
}

template <class Interface>
bool CreateObject(REFCLSID clsid, REFIID iid, ComPtr<Interface>& object) {
    constexpr DWORD kContext = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER;
    return CoCreateInstance(clsid, nullptr, kContext, iid, OutPointer(object)) == S_OK;
}

}  // namespace vantrel
