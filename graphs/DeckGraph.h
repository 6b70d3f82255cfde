#pragma once

#include <functional>
#include <string>

#include "graphs/Com.h"
#include "graphs/DeviceLists.h"
#include "graphs/ErrorReporter.h"

namespace vantrel {

/// The filter graph of the selected deck: opens it, runs it and stops it.
class DeckGraph {
public:
    explicit DeckGraph(const ErrorReporter& errors) : errors_(errors) {}
    ~DeckGraph() { CloseDeviceGraph(); }

    /// Makes a graph without a deck. False, and silent, when DirectShow is not usable.
    bool CreateEmpty();

    bool IsSelected(const TCapDeviceInfo& deck) const { return deck.Moniker.Get() == DeviceMoniker.Get(); }
    /// Replaces the graph, whose chain must have been cleared, with a new one for this deck.
    bool UseDeviceMoniker(const TCapDeviceInfo& deck);
    /// The selected deck has no working filter: none could be opened, or the deck has been unplugged since,
    /// after which its filter stays dead. False until a running graph has been halted.
    bool IsDeckLost();
    /// That, or the graph failed to stop and may refuse to give up its filters or to connect new ones.
    bool NeedsReopening() { return needs_reopening_ || IsDeckLost(); }
    /// Replaces the graph, and reports to `errors`. False while the deck's filter cannot be opened.
    bool Reopen(const ErrorReporter& errors);

    bool HasDeck() const { return Graph && DeviceFilter; }
    /// Null while no graph or no deck is open.
    IGraphBuilder* Manager() const { return Graph.Get(); }
    IBaseFilter* Deck() const { return DeviceFilter.Get(); }
    const std::wstring& DeckName() const { return deck_name_; }

    /// False when the deck has no such control, or no deck is open.
    template <class Control>
    bool FindDeckControl(REFIID iid, ComPtr<Control>& control) const {
        return HasDeck() && Builder->FindInterface(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Video,
                                                   DeviceFilter.Get(), iid, OutPointer(control)) == S_OK;
    }

    /// Fails without a chain, which has then gone with a lost deck: the graph would run and move nothing.
    bool RunGraph(bool has_chain);
    /// Also waits for `callback_busy` to turn false.
    bool HaltGraph(const std::function<bool()>& callback_busy);
    LONG PollCompletion();

private:
    bool AcquireGraphBuilder();
    bool AcquireFilterGraph();
    bool OpenDeviceGraph(const ErrorReporter& errors);
    void CloseDeviceGraph();

    /// Waits for the stopped state, unless the stop has failed already. Any failure leaves the graph stuck.
    HRESULT FinishStopping(HRESULT stop_result);
    HRESULT WaitForState(FILTER_STATE wanted);
    /// Empties the event queue into `completion_` and `deck_lost_`.
    void TakeEvents();

    const ErrorReporter& errors_;
    ComPtr<IGraphBuilder> Graph;
    ComPtr<ICaptureGraphBuilder2> Builder;
    ComPtr<IMoniker> DeviceMoniker;
    ComPtr<IBaseFilter> DeviceFilter;
    ComPtr<IMediaControl> MediaControl;
    std::wstring deck_name_;

    bool running_ = false;
    bool needs_reopening_ = false;
    bool deck_lost_ = false;
    LONG completion_ = 0;
};

}  // namespace vantrel
