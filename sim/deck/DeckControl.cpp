/*
 * Carries out the control functions by changing a deck's state under its lock. The filters
 * registered in that state are told of lost devices and error events while the lock is held.
 * Settings and status go out as copies, so a caller sees one consistent moment.
 */
#include "sim/deck/DeckControl.h"

#include "sim/deck/Deck.h"
#include "sim/deck/Filter.h"

namespace vantrel::sim {
namespace {

// Does nothing when the state stays the same, so new settings for a deck already plugged in
// disturb no filter. A change in either direction marks the existing filters as lost, which is why
// they stay dead after the deck returns.
void SetPluggedIn(Deck::State& state, bool plugged_in) {
    if (state.plugged_in == plugged_in)
        return;
    state.plugged_in = plugged_in;
    for (Filter* filter : state.filters) {
        filter->LoseDevice();
        filter->Notify(EC_DEVICE_LOST, reinterpret_cast<LONG_PTR>(static_cast<IUnknown*>(filter)),
                       plugged_in);
    }
}

}  // namespace

void Reset() {
    // This also empties the set of filters, without notifying them. The environment is read only
    // once per process, so its decks do not come back.
    for (int deck = 0; deck < kDeckCount; ++deck)
        Deck::Numbered(deck).With([](Deck::State& state) { state = {}; });
}

void PlugIn(int deck, const DeckSettings& settings) {
    Deck::Numbered(deck).With([&](Deck::State& state) {
        SetPluggedIn(state, true);
        state.settings = settings;
    });
}

void Unplug(int deck) {
    Deck::Numbered(deck).With([](Deck::State& state) { SetPluggedIn(state, false); });
}

void PostEvent(int deck, int32_t event_code) {
    Deck::Numbered(deck).With([&](Deck::State& state) {
        // The first parameter of EC_ERRORABORT is an HRESULT, hence kRefused.
        for (Filter* filter : state.filters)
            filter->Notify(event_code, kRefused, 0);
    });
}

void Refuse(int deck, Call call, int32_t result) {
    Deck::Numbered(deck).With([&](Deck::State& state) { state.settings.refusals[call] = result; });
}

void FallSilentAfter(int deck, uint64_t bytes) {
    Deck::Numbered(deck).With([&](Deck::State& state) { state.settings.silent_after = bytes; });
}

DeckSettings Settings(int deck) {
    return Deck::Numbered(deck).Settings();
}

DeckStatus Status(int deck) {
    return Deck::Numbered(deck).With([](const Deck::State& state) { return state.status; });
}

int LiveComObjects() {
    return live_com_objects;
}

}  // namespace vantrel::sim
