#pragma once

#include "graphs/DeckGraph.h"

namespace vantrel {

enum class PowerSwitch {
    Switched,
    /// Already in that state, or the state is unknown.
    LeftAlone,
    Refused,
};

PowerSwitch SwitchDeckOn(const DeckGraph& graph);
/// A deck in standby is left alone.
PowerSwitch SwitchDeckOff(const DeckGraph& graph);

/// Takes an ED_MODE_ value. A deck without transport control is worked by hand, so that counts as done.
bool SetTransportMode(const DeckGraph& graph, LONG mode);
/// The same, after switching the deck on when needed.
bool SetRecordingMode(const DeckGraph& graph, LONG mode);

}  // namespace vantrel
