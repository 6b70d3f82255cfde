#include "graphs/DeckGraph.h"

#include <chrono>
#include <utility>
#include <vector>

namespace vantrel {
namespace {

// Generous, because giving up on a slow deck costs a recording.
constexpr std::chrono::seconds kLongestWait{10};
constexpr LONG kPollMilliseconds = 10;

/// Repeats `poll` while it gives S_FALSE, and returns its last result or VFW_E_TIMEOUT.
HRESULT Await(const std::function<HRESULT()>& poll) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    for (;;) {
        if (const HRESULT result = poll(); result != S_FALSE)
            return result;
        if (std::chrono::steady_clock::now() >= deadline)
            return VFW_E_TIMEOUT;
        Sleep(1);
    }
}

/// Returns the first failure. After a start or a stop that failed half way, the graph manager can take itself
/// for stopped while some of its filters are not, and those could never be disconnected.
HRESULT StopEveryFilter(IMediaControl& control, IGraphBuilder& graph) {
    HRESULT result = control.Stop();
    if (SUCCEEDED(result))
        result = S_OK;  // S_FALSE: the stop has met filters that were still starting
    ComPtr<IEnumFilters> filters;
    if (FAILED(graph.EnumFilters(filters.GetAddressOf())))
        return result;
    for (ComPtr<IBaseFilter> next; filters->Next(1, next.ReleaseAndGetAddressOf(), nullptr) == S_OK;) {
        if (const HRESULT stopped = next->Stop(); result == S_OK && FAILED(stopped))
            result = stopped;
    }
    return result;
}

bool EndsRun(LONG event_code, LONG_PTR second_parameter) {
    if (event_code == EC_DEVICE_LOST)
        return second_parameter == 0;  // else the device has come back
    return event_code == EC_COMPLETE || event_code == EC_USERABORT || event_code == EC_ERRORABORT ||
           event_code == EC_ERRORABORTEX || event_code == EC_STREAM_ERROR_STOPPED;
}

}  // namespace

bool DeckGraph::CreateEmpty() {
    CloseDeviceGraph();
    if (!AcquireFilterGraph() || !AcquireGraphBuilder())
        return false;
    Builder->SetFiltergraph(Graph.Get());
    return true;
}

bool DeckGraph::UseDeviceMoniker(const TCapDeviceInfo& deck) {
    DeviceMoniker = deck.Moniker;
    deck_name_ = deck.Name;
    needs_reopening_ = DeviceMoniker != nullptr;
    CloseDeviceGraph();
    return OpenDeviceGraph(errors_);
}

bool DeckGraph::IsDeckLost() {
    TakeEvents();
    return !running_ && DeviceMoniker && (deck_lost_ || !HasDeck());
}

bool DeckGraph::Reopen(const ErrorReporter& errors) {
    CloseDeviceGraph();
    return OpenDeviceGraph(errors) && HasDeck();
}

bool DeckGraph::AcquireGraphBuilder() {
    return Builder || CreateObject(CLSID_CaptureGraphBuilder2, IID_ICaptureGraphBuilder2, Builder);
}

bool DeckGraph::AcquireFilterGraph() {
    return Graph || CreateObject(CLSID_FilterGraph, IID_IGraphBuilder, Graph);
}

bool DeckGraph::OpenDeviceGraph(const ErrorReporter& errors) {
    if (!AcquireGraphBuilder())
        return errors.ReportError(L"Cannot instantiate graph builder");

    // Shown at the end, so that a handler running behind a message box never meets half a graph.
    std::vector<std::pair<const wchar_t*, HRESULT>> failures;

    const HRESULT bound = DeviceMoniker ? DeviceMoniker->BindToObject(nullptr, nullptr, IID_IBaseFilter,
                                                                      OutPointer(DeviceFilter))
                                        : 0;
    if (!DeviceFilter)
        failures.emplace_back(L"Error %x: Cannot create video capture filter", bound);

    bool opened = false;
    if (!AcquireFilterGraph()) {
        failures.emplace_back(L"Cannot instantiate filtergraph", 0);
    } else if (Builder->SetFiltergraph(Graph.Get()) != S_OK) {
        failures.emplace_back(L"Cannot give graph to builder", 0);
    } else {
        opened = true;
        if (const HRESULT added = Graph->AddFilter(DeviceFilter.Get(), nullptr); added != S_OK)
            failures.emplace_back(L"Error %x: Cannot add vidcap to filtergraph", added);
        else
            needs_reopening_ = false;
        if (const HRESULT found = Graph->QueryInterface(IID_IMediaControl, OutPointer(MediaControl));
            FAILED(found))
            failures.emplace_back(L"Error %x: Cannot use mediacontrol", found);
    }
    if (!opened)
        CloseDeviceGraph();

    for (const auto& [text, code] : failures)
        errors.ReportError(text, code);
    return opened;
}

void DeckGraph::CloseDeviceGraph() {
    running_ = false;
    deck_lost_ = false;
    // Only a stopped graph gives up its filters.
    if (MediaControl)
        StopEveryFilter(*MediaControl.Get(), *Graph.Get());
    if (HasDeck())
        Graph->RemoveFilter(DeviceFilter.Get());
    MediaControl.Reset();
    DeviceFilter.Reset();
    Graph.Reset();
    Builder.Reset();
}

bool DeckGraph::RunGraph(bool has_chain) {
    if (!MediaControl)
        return false;

    TakeEvents();  // what the last run left unread
    completion_ = 0;

    // S_FALSE only says that the filters are still on their way.
    HRESULT result = has_chain ? MediaControl->Run() : HRESULT_FROM_WIN32(ERROR_DEVICE_NOT_CONNECTED);
    if (SUCCEEDED(result))
        result = WaitForState(State_Running);
    if (result != S_OK) {
        FinishStopping(StopEveryFilter(*MediaControl.Get(), *Graph.Get()));
        return errors_.ReportError(L"Error %x: Cannot start capture", result);
    }
    running_ = true;
    return true;
}

bool DeckGraph::HaltGraph(const std::function<bool()>& callback_busy) {
    if (!MediaControl)
        return false;

    HRESULT result = FinishStopping(MediaControl->Stop());
    if (result == S_OK)
        result = Await([&] { return callback_busy() ? S_FALSE : S_OK; });
    return result == S_OK || errors_.ReportError(L"Error %x: Cannot stop capture", result);
}

LONG DeckGraph::PollCompletion() {
    TakeEvents();
    return running_ ? completion_ : 0;
}

HRESULT DeckGraph::FinishStopping(HRESULT stop_result) {
    running_ = false;
    const HRESULT result = stop_result == S_OK ? WaitForState(State_Stopped) : stop_result;
    if (result != S_OK)
        needs_reopening_ = true;
    return result;
}

HRESULT DeckGraph::WaitForState(FILTER_STATE wanted) {
    return Await([&] {
        OAFilterState state = State_Paused;
        const HRESULT result = MediaControl->GetState(kPollMilliseconds, &state);
        if (FAILED(result))
            return result;
        // A graph in transition already names the state it is heading for.
        return result != VFW_S_STATE_INTERMEDIATE && state == wanted ? S_OK : S_FALSE;
    });
}

// Reads the queue rather than asking WaitForCompletion, whose answer can be that of an earlier run.
void DeckGraph::TakeEvents() {
    ComPtr<IMediaEvent> events;
    if (!Graph || FAILED(Graph->QueryInterface(IID_IMediaEvent, OutPointer(events))))
        return;

    LONG code = 0;
    LONG_PTR first = 0;
    LONG_PTR second = 0;
    while (events->GetEvent(&code, &first, &second, 0) == S_OK) {
        events->FreeEventParams(code, first, second);
        deck_lost_ |= code == EC_DEVICE_LOST;
        // The first code stands: a filter that aborts a playback also ends its stream, which reads as
        // complete.
        if (completion_ == 0 && EndsRun(code, second))
            completion_ = code;
    }
}

}  // namespace vantrel
