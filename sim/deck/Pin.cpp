/*
 * Carries out the connection steps and queries that input and output pins share. ReceiveConnection
 * checks the direction, the type and the filter's state, lets the subclass take what it needs in
 * OnConnect, and sets peer_ last, so a set peer_ means a finished connection. Disconnect first
 * lets the subclass let go and then clears peer_. Both need a stopped filter.
 */
#include "sim/deck/Pin.h"

#include "sim/deck/Enumerator.h"

namespace vantrel::sim {

Pin::Pin(Filter& filter, PIN_DIRECTION direction, const GUID& subtype)
    : Facet(filter), filter_(filter), direction_(direction) {
    type_.majortype = MEDIATYPE_Stream;
    type_.subtype = subtype;
}

HRESULT Pin::MayConnect() const {
    if (peer_)
        return VFW_E_ALREADY_CONNECTED;
    // AllowConnection is asked only when the filter is stopped; otherwise the state is the reason
    // given.
    return filter_.State() == State_Stopped ? filter_.AllowConnection() : VFW_E_NOT_STOPPED;
}

STDMETHODIMP Pin::QueryInterface(REFIID iid, void** object) {
    // The pin is a COM object with an identity of its own: IUnknown gives the pin, not the filter,
    // though they share a reference count.
    return HandOut(iid == IID_IUnknown || iid == IID_IPin ? this : nullptr, object);
}

STDMETHODIMP Pin::ReceiveConnection(IPin* output, const AM_MEDIA_TYPE* type) {
    if (direction_ != PINDIR_INPUT)
        return E_UNEXPECTED;
    HRESULT result = QueryAccept(type) == S_OK ? MayConnect() : VFW_E_TYPE_NOT_ACCEPTED;
    if (result == S_OK)
        result = OnConnect(*output);
    if (result == S_OK)
        peer_ = output;
    return result;
}

STDMETHODIMP Pin::Disconnect() {
    if (filter_.State() != State_Stopped)
        return VFW_E_NOT_STOPPED;
    if (!peer_)
        return S_FALSE;
    OnDisconnect();
    peer_.Reset();
    return S_OK;
}

STDMETHODIMP Pin::ConnectedTo(IPin** peer) {
    peer_.CopyTo(peer);
    return peer_ ? S_OK : VFW_E_NOT_CONNECTED;
}

STDMETHODIMP Pin::ConnectionMediaType(AM_MEDIA_TYPE* type) {
    *type = peer_ ? type_ : AM_MEDIA_TYPE{};
    return peer_ ? S_OK : VFW_E_NOT_CONNECTED;
}

STDMETHODIMP Pin::QueryPinInfo(PIN_INFO* info) {
    *info = {&filter_, direction_, {}};
    // The caller owns the reference in pFilter and has to release it, as Filter::FindPin does.
    filter_.AddRef();
    Name().copy(info->achName, MAX_PIN_NAME - 1);
    return S_OK;
}

STDMETHODIMP Pin::QueryDirection(PIN_DIRECTION* direction) {
    *direction = direction_;
    return S_OK;
}

STDMETHODIMP Pin::QueryId(LPWSTR* id) {
    // The identifier goes out in task memory that the caller frees, with room for the terminator:
    // "Input" takes 6 characters, or 12 bytes.
    const std::wstring name = Name();
    *id = static_cast<LPWSTR>(CoTaskMemAlloc((name.size() + 1) * sizeof(wchar_t)));
    (*id)[name.copy(*id, name.size())] = 0;
    return S_OK;
}

STDMETHODIMP Pin::QueryAccept(const AM_MEDIA_TYPE* type) {
    // GUID_NULL in type_ waives only the subtype; the major type still has to match.
    const bool subtype_fits = type_.subtype == GUID_NULL || type->subtype == type_.subtype;
    return type->majortype == type_.majortype && subtype_fits ? S_OK : S_FALSE;
}

STDMETHODIMP Pin::EnumMediaTypes(IEnumMediaTypes** types) {
    return HandOver(new MediaTypeEnumerator({type_}), types);
}

}  // namespace vantrel::sim
