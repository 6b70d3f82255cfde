/*
 * Holds the simulated decks of the process and gives access to their state. The first request for
 * a deck sets up all of them from the environment. Everything after that goes through With, whose
 * mutex is not recursive, so a function passed to it must not call back into the same deck.
 */
#include "sim/deck/Deck.h"

#include <array>
#include <fstream>

#include "sim/deck/DeckEnvironment.h"

namespace vantrel::sim {

Deck& Deck::Numbered(int number) {
    static std::array<Deck, kDeckCount> decks;
    static std::once_flag set_up;
    std::call_once(set_up, [] {
        const std::vector<DeckSettings> plugged_in = DecksOfEnvironment();
        for (int i = 0; i < kDeckCount; ++i) {
            decks[i].number_ = i;
            // With two decks in the environment, 0 and 1 are plugged in and the others keep the
            // default state.
            if (i < std::ssize(plugged_in))
                decks[i].state_ = {true, plugged_in[i], {}};
        }
    });
    // A number outside 0 to 9 throws std::out_of_range.
    return decks.at(number);
}

DeckSettings Deck::Settings() {
    return With([](const State& state) { return state.settings; });
}

int32_t Deck::Refusal(Call call) {
    return With([&](const State& state) {
        const auto refusal = state.settings.refusals.find(call);
        return refusal != state.settings.refusals.end() ? refusal->second : 0;
    });
}

// Memory and file are written under one lock, so both list a deck's commands in the same order.
// The file is closed after each line, which makes the line readable at once.
void Deck::Log(const std::string& command) {
    With([&](State& state) {
        state.status.commands.push_back(command);
        if (!state.settings.log_file.empty())
            std::ofstream(state.settings.log_file, std::ios::binary | std::ios::app)
                << number_ << ' ' << command << '\n';
    });
}

int32_t Deck::TakeCommand(const std::string& command, Call call) {
    Log(command);
    return Refusal(call);
}

}  // namespace vantrel::sim
