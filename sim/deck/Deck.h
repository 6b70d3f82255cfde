#pragma once

#include <mutex>
#include <set>
#include <string>

#include "sim/deck/DeckControl.h"

namespace vantrel::sim {

class Filter;

/// The machine itself, as opposed to the filters made for it: one for each number in each process.
class Deck {
public:
    struct State {
        bool plugged_in = false;
        DeckSettings settings;
        DeckStatus status;
        /// Those that exist for this deck, lost or not.
        std::set<Filter*> filters = {};
    };

    static Deck& Numbered(int number);

    /// Calls `use` with the state, under the deck's lock.
    template <class Use>
    auto With(Use use) {
        const std::lock_guard lock(mutex_);
        return use(state_);
    }

    DeckSettings Settings();
    /// The HRESULT that the call is to give; 0 when it is to succeed.
    int32_t Refusal(Call call);
    void Log(const std::string& command);
    /// Logs the command, and returns its Refusal.
    int32_t TakeCommand(const std::string& command, Call call);

private:
    int number_ = 0;
    std::mutex mutex_;
    State state_;
};

}  // namespace vantrel::sim
