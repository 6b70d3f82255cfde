#pragma once

#include <stop_token>

#include "sim/deck/Deck.h"
#include "sim/deck/OutputPin.h"

namespace vantrel::sim {

/// Sends the deck's tape through the pin, until it ends or the thread is asked to stop.
void PlayTape(Deck& deck, OutputPin& pin, const std::stop_token& stop);

}  // namespace vantrel::sim
