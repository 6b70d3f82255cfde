/*
 * Keeps what a filter has whatever its stream: its run state, clock, name and link to the graph.
 * Stop, Pause and Run only record the new state, so a subclass with work to start or end overrides
 * them and calls these versions as well. Pins read that state to decide whether they may connect.
 */
#include "sim/deck/Filter.h"

#include "sim/deck/Enumerator.h"

namespace vantrel::sim {

void Filter::Notify(LONG event, LONG_PTR first, LONG_PTR second) {
    // Outside a graph, or in one without an event sink, the event is dropped.
    if (sink_)
        sink_->Notify(event, first, second);
}

IUnknown* Filter::FindInterface(REFIID iid) {
    // IBaseFilter derives from IMediaFilter and that from IPersist, so one pointer serves for
    // both.
    return iid == IID_IMediaFilter || iid == IID_IPersist ? this : nullptr;
}

STDMETHODIMP Filter::GetClassID(CLSID* clsid) {
    *clsid = clsid_;
    return S_OK;
}

STDMETHODIMP Filter::Stop() {
    state_ = State_Stopped;
    return S_OK;
}

STDMETHODIMP Filter::Pause() {
    state_ = State_Paused;
    return S_OK;
}

STDMETHODIMP Filter::Run(REFERENCE_TIME) {
    state_ = State_Running;
    return S_OK;
}

STDMETHODIMP Filter::GetState(DWORD, FILTER_STATE* state) {
    *state = state_;
    return S_OK;
}

STDMETHODIMP Filter::SetSyncSource(IReferenceClock* clock) {
    clock_ = clock;
    return S_OK;
}

STDMETHODIMP Filter::GetSyncSource(IReferenceClock** clock) {
    return clock_.CopyTo(clock);
}

STDMETHODIMP Filter::EnumPins(IEnumPins** pins) {
    return HandOver(new PinEnumerator(Pins()), pins);
}

STDMETHODIMP Filter::FindPin(LPCWSTR id, IPin** pin) {
    for (const ComPtr<IPin>& candidate : Pins()) {
        PIN_INFO info{};
        candidate->QueryPinInfo(&info);
        // QueryPinInfo returns a counted reference to the filter, which would never be freed if
        // this were left out.
        info.pFilter->Release();
        if (lstrcmpW(info.achName, id) == 0)
            return candidate.CopyTo(pin);
    }
    *pin = nullptr;
    return VFW_E_NOT_FOUND;
}

STDMETHODIMP Filter::QueryFilterInfo(FILTER_INFO* info) {
    *info = {};
    // copy adds no terminator. The last place is left free, and the zeroing above fills it.
    name_.copy(info->achName, MAX_FILTER_NAME - 1);
    // The caller gets a counted reference, although graph_ itself is not counted.
    info->pGraph = ComPtr<IFilterGraph>(graph_).Detach();
    return S_OK;
}

STDMETHODIMP Filter::JoinFilterGraph(IFilterGraph* graph, LPCWSTR name) {
    graph_ = graph;
    name_ = name ? name : L"";
    ComPtr<IMediaEventSink> sink;
    if (graph)
        graph->QueryInterface(IID_IMediaEventSink, OutPointer(sink));
    // The local ComPtr gives up its reference on return, so sink_ stays uncounted like graph_.
    // Leaving the graph makes both null.
    sink_ = sink.Get();
    return S_OK;
}

}  // namespace vantrel::sim
