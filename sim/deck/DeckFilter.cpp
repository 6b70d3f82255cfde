/*
 * Moves a deck's filter between stopped, paused and running, and applies the refusals and delays
 * set for the deck. Pause checks whether a start is allowed, Run clears the last run's figures and
 * starts the tape, and Stop ends the streaming. Constructor and destructor keep the deck's set of
 * filters up to date, through which control calls reach this filter.
 */
#include "sim/deck/DeckFilter.h"

#include <utility>

#include "sim/deck/TapePlayer.h"

namespace vantrel::sim {

DeckFilter::DeckFilter(const CLSID& clsid, Deck& deck) : Filter(clsid), deck_(deck) {
    deck_.With([this](Deck::State& state) { state.filters.insert(this); });
}

// Leaving the set under the deck's lock keeps a notification from reaching a filter that is
// already gone.
DeckFilter::~DeckFilter() {
    deck_.With([this](Deck::State& state) { state.filters.erase(this); });
}

IUnknown* DeckFilter::FindInterface(REFIID iid) {
    if (iid == IID_IAMExtDevice)
        return &device_;
    if (iid == IID_IAMExtTransport && deck_.Settings().has_transport)
        return &transport_;
    if (iid == IID_IAMFilterMiscFlags)
        return &renderer_flag_;
    return Filter::FindInterface(iid);
}

STDMETHODIMP DeckFilter::Stop() {
    // A repeated Stop must not log a second "halt".
    if (State() == State_Stopped)
        return S_OK;
    Filter::Stop();
    settled_at_ = Clock::now() + deck_.Settings().stop_delay;
    if (const HRESULT refusal = deck_.TakeCommand("halt", Call::Stop)) {
        // The flag is never cleared, so each later start fails in Pause. Returning here also skips
        // StopStreaming, and the capture pin goes on sending.
        refused_to_stop_ = true;
        return refusal;
    }
    capture_pin_.StopStreaming();
    return S_OK;
}

STDMETHODIMP DeckFilter::Pause() {
    if (State() == State_Stopped) {
        // A start passes through the pause, and only here does Wine's graph notice that a filter fails.
        if (IsLost())
            return kNotConnected;
        if (const HRESULT refusal = refused_to_stop_ ? VFW_E_WRONG_STATE : deck_.Refusal(Call::Run))
            return refusal;
        // With a start delay of 500 ms, Pause gives S_FALSE and GetState reports an intermediate
        // state until that time has passed.
        settled_at_ = Clock::now() + deck_.Settings().start_delay;
    }
    Filter::Pause();
    return IsSettled() ? S_OK : S_FALSE;
}

STDMETHODIMP DeckFilter::Run(REFERENCE_TIME start) {
    // Keeps the command log and resets all else. This must come before streaming starts, or it
    // could wipe figures of the new run.
    deck_.With([](Deck::State& state) { state.status = {.commands = std::move(state.status.commands)}; });
    deck_.Log("run");
    recording_pin_.BeginRun();
    Filter::Run(start);
    capture_pin_.StartStreaming([this](const std::stop_token& stop) { PlayTape(deck_, capture_pin_, stop); });
    return S_OK;
}

STDMETHODIMP DeckFilter::GetState(DWORD timeout, FILTER_STATE* state) {
    Filter::GetState(timeout, state);
    return IsSettled() ? S_OK : VFW_S_STATE_INTERMEDIATE;
}

}  // namespace vantrel::sim
