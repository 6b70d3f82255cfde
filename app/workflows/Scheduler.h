#pragma once

#include "app/workflows/Recorder.h"

namespace vantrel {

/// Carries out what app/rules/Schedule.h decides for each reservation. It keeps nothing between ticks.
class Scheduler {
public:
    Scheduler(ProgramContext& program, DeckSelection& decks, ReserveList& reserves, Recorder& recorder)
        : program_(program), decks_(decks), reserves_(reserves), recorder_(recorder) {}

    /// The reservation tick.
    void CheckReserves();

private:
    void PrepareDeck(int deck);

    ProgramContext& program_;
    DeckSelection& decks_;
    ReserveList& reserves_;
    Recorder& recorder_;
};

}  // namespace vantrel
