#include "sim/deck/DeckControl.h"

#include "sim/deck/ComObject.h"
#include "sim/deck/Deck.h"

namespace vantrel::sim {

void Reset() {
    for (int deck = 0; deck < kDeckCount; ++deck)
        Deck::Numbered(deck).With([](Deck::State& state) { state = {}; });
}

void PlugIn(int deck, const DeckSettings& settings) {
    Deck::Numbered(deck).With([&](Deck::State& state) {
        state.plugged_in = true;
        state.settings = settings;
    });
}

void Unplug(int deck) {
    Deck::Numbered(deck).With([](Deck::State& state) { state.plugged_in = false; });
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
