#pragma once

#include <string>

#include "sim/deck/Filter.h"

namespace vantrel::sim {

/// A pin that carries one kind of stream. It is a member of its filter and shares its reference count.
class Pin : public Facet<IPin> {
public:
    /// A subtype of GUID_NULL takes any stream.
    Pin(Filter& filter, PIN_DIRECTION direction, const GUID& subtype);

    bool IsConnected() const { return peer_ != nullptr; }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP Connect(IPin*, const AM_MEDIA_TYPE*) override { return E_UNEXPECTED; }
    STDMETHODIMP ReceiveConnection(IPin* output, const AM_MEDIA_TYPE* type) override;
    STDMETHODIMP Disconnect() override;
    STDMETHODIMP ConnectedTo(IPin** peer) override;
    STDMETHODIMP ConnectionMediaType(AM_MEDIA_TYPE* type) override;
    STDMETHODIMP QueryPinInfo(PIN_INFO* info) override;
    STDMETHODIMP QueryDirection(PIN_DIRECTION* direction) override;
    STDMETHODIMP QueryId(LPWSTR* id) override;
    STDMETHODIMP QueryAccept(const AM_MEDIA_TYPE* type) override;
    STDMETHODIMP EnumMediaTypes(IEnumMediaTypes** types) override;
    STDMETHODIMP QueryInternalConnections(IPin**, ULONG*) override { return E_NOTIMPL; }
    STDMETHODIMP EndOfStream() override { return S_OK; }
    STDMETHODIMP BeginFlush() override { return S_OK; }
    STDMETHODIMP EndFlush() override { return S_OK; }
    STDMETHODIMP NewSegment(REFERENCE_TIME, REFERENCE_TIME, double) override { return S_OK; }

protected:
    /// S_OK when the pin is free to be connected.
    HRESULT MayConnect() const;
    /// Takes from the new peer what the transfer needs, and lets go of it again.
    virtual HRESULT OnConnect(IPin&) { return S_OK; }
    virtual void OnDisconnect() {}

    Filter& filter_;
    AM_MEDIA_TYPE type_{};
    ComPtr<IPin> peer_;

private:
    std::wstring Name() const { return direction_ == PINDIR_INPUT ? L"Input" : L"Output"; }

    PIN_DIRECTION direction_;
};

}  // namespace vantrel::sim
