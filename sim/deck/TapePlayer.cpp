/*
 * Plays the tape as a loop of samples on the calling thread. Each turn waits until the deck may
 * send, reads a sample no larger than the allowance, waits for its due time if paced, delivers it
 * and adds it to `bytes_sent`. Only running out of tape sets `tape_finished`; a stop request or a
 * failed delivery returns without it.
 */
#include "sim/deck/TapePlayer.h"

#include <algorithm>
#include <fstream>

#include "sim/deck/Pacer.h"
#include "sim/deck/SourcePackets.h"
#include "sim/deck/Waiting.h"

namespace vantrel::sim {
namespace {

/// How many more bytes the deck may send as things stand.
uint64_t Allowance(const Deck::State& state) {
    const uint64_t limit = state.settings.power == Power::On ? state.settings.silent_after : 0;
    // The minimum keeps the unsigned difference from wrapping: with the power off and 500 bytes
    // sent, it is 0 - 0.
    return limit - std::min(limit, state.status.bytes_sent);
}

}  // namespace

void PlayTape(Deck& deck, OutputPin& pin, const std::stop_token& stop) {
    const DeckSettings settings = deck.Settings();
    std::ifstream file(settings.tape, std::ios::binary);
    SourcePacketReader tape(
        [&](uint64_t offset, std::span<uint8_t> buffer) {
            // A read that hit the end of the file leaves the stream failed, and the next seek
            // would fail too.
            file.clear();
            file.seekg(static_cast<std::streamoff>(offset))
                .read(reinterpret_cast<char*>(buffer.data()), std::ssize(buffer));
            return static_cast<size_t>(file.gcount());
        },
        settings.passes);
    Pacer pacer;
    const auto stopped = [&] { return stop.stop_requested(); };

    for (size_t turn = 0;; ++turn) {
        uint64_t allowance = 0;
        if (!HoldUntil([&] { return (allowance = deck.With(Allowance)) > 0; }, stopped))
            return;
        const size_t size = settings.sample_sizes.at(turn % settings.sample_sizes.size());
        const std::span<const uint8_t> sample = tape.Read(std::min<uint64_t>(size, allowance));
        if (sample.empty())
            break;

        if (settings.paced) {
            const auto due = pacer.Due(sample);
            if (!HoldUntil([&] { return Pacer::Clock::now() >= due; }, stopped))
                return;
        }
        if (!pin.Deliver(sample))
            return;
        deck.With([&](Deck::State& state) { state.status.bytes_sent += sample.size(); });
    }
    deck.With([](Deck::State& state) { state.status.tape_finished = true; });
}

}  // namespace vantrel::sim
