#include "app/workflows/Scheduler.h"

#include "app/rules/Schedule.h"

namespace vantrel {

void Scheduler::CheckReserves() {
    // What started during the close would be aborted at once, and not be started by the next run.
    if (!decks_.AnyListed() || program_.Flags.Busy() || program_.Flags.CloseRequested)
        return;

    const LocalTime now = program_.Env.clock.Now();
    // A copy, since a change sorts the list again.
    for (const auto& [id, entry] : std::vector(reserves_.Items())) {
        const Reservation* const reservation = entry.Value();
        if (!reservation)
            continue;
        const int deck = reservation->deck >= 0 ? reservation->deck : program_.Settings.DeviceIndex;
        switch (NextStep(*reservation, now, std::chrono::seconds(program_.Settings.PowerOnSec))) {
        case ScheduleStep::None:
            break;
        case ScheduleStep::Rearm:
            reserves_.Change(id, [](ReserveEntry& over) { over.SetStatus(ReserveStatus::Waiting); });
            reserves_.SaveReserves();
            break;
        case ScheduleStep::PrepareDeck:
            PrepareDeck(deck);
            break;
        case ScheduleStep::Start:
            PrepareDeck(deck);
            // Not saved: after a crash the stored entry still waits, and so records the rest of its window.
            reserves_.Change(id, [&](ReserveEntry& due) {
                due.SetStatus(ReserveStatus::Running);
                due.SetDeck(deck);
            });
            recorder_.StartReserved({id, WindowOf(*reservation, now).end + std::chrono::seconds(1),
                                     ReserveFileName(*reservation), reservation->power_action});
            return;
        }
    }
}

void Scheduler::PrepareDeck(int deck) {
    if (deck != program_.Settings.DeviceIndex)
        decks_.Select(deck);
    if (!program_.Settings.ReservePowerOn)
        program_.DSCap.DeckPowerOn();
}

}  // namespace vantrel
