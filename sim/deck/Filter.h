#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "sim/deck/ComObject.h"

namespace vantrel::sim {

constexpr HRESULT kNotConnected = HRESULT_FROM_WIN32(ERROR_DEVICE_NOT_CONNECTED);

/// What DirectShow asks of any filter. A subclass adds its pins, and what it does while it runs.
class Filter : public ComObject<IBaseFilter, IID_IBaseFilter> {
public:
    explicit Filter(const CLSID& clsid) : clsid_(clsid) {}

    FILTER_STATE State() const { return state_; }
    /// Posts an event to the graph.
    void Notify(LONG event, LONG_PTR first, LONG_PTR second);
    /// For good: a filter whose device has gone stays dead, even when the device comes back.
    void LoseDevice() { lost_ = true; }
    bool IsLost() const { return lost_; }
    /// S_OK, or why the filter's pins take no connection.
    virtual HRESULT AllowConnection() { return S_OK; }

    STDMETHODIMP GetClassID(CLSID* clsid) override;
    STDMETHODIMP Stop() override;
    STDMETHODIMP Pause() override;
    STDMETHODIMP Run(REFERENCE_TIME start) override;
    STDMETHODIMP GetState(DWORD timeout, FILTER_STATE* state) override;
    STDMETHODIMP SetSyncSource(IReferenceClock* clock) override;
    STDMETHODIMP GetSyncSource(IReferenceClock** clock) override;
    STDMETHODIMP EnumPins(IEnumPins** pins) override;
    STDMETHODIMP FindPin(LPCWSTR id, IPin** pin) override;
    STDMETHODIMP QueryFilterInfo(FILTER_INFO* info) override;
    STDMETHODIMP JoinFilterGraph(IFilterGraph* graph, LPCWSTR name) override;
    STDMETHODIMP QueryVendorInfo(LPWSTR*) override { return E_NOTIMPL; }

protected:
    IUnknown* FindInterface(REFIID iid) override;
    virtual std::vector<ComPtr<IPin>> Pins() = 0;

private:
    CLSID clsid_;
    std::wstring name_;
    std::atomic<FILTER_STATE> state_ = State_Stopped;
    std::atomic<bool> lost_ = false;
    // Neither is counted, because the graph holds the filter.
    IFilterGraph* graph_ = nullptr;
    IMediaEventSink* sink_ = nullptr;
    ComPtr<IReferenceClock> clock_;
};

}  // namespace vantrel::sim
