/*
 * Decides from a reservation and the current time what to do next, without changing either.
 * WindowOf turns the stored times into a concrete window, and NextStep combines that window with
 * the status. The caller has to store a new status itself, for instance the one from
 * StatusAfterRecording.
 */
#include "app/rules/Schedule.h"

#include <algorithm>

namespace vantrel {

using namespace std::chrono;

namespace {

bool IsDueWithin(const Reservation& reservation, LocalTime now, seconds lead) {
    // The lead may reach into tomorrow, which has a window of its own.
    return std::ranges::any_of(std::array{now, now + lead}, [&](LocalTime day) {
        const ReserveWindow window = WindowOf(reservation, day);
        return ReserveWindow{window.start - lead, window.end}.Contains(now);
    });
}

}  // namespace

ReserveWindow WindowOf(const Reservation& reservation, LocalTime now) {
    ReserveWindow window{ResolveReserveTime(reservation.start, now),
                         ResolveReserveTime(reservation.end, now)};
    // Start and end are resolved separately: 23:00 to 01:00 first gives an end 22 hours before the
    // start, and one day more puts it right.
    if (window.start > window.end)
        window.end += days(1);
    return window;
}

ScheduleStep NextStep(const Reservation& reservation, LocalTime now, seconds power_on_lead) {
    if (reservation.skip)
        return ScheduleStep::None;
    const ReserveWindow window = WindowOf(reservation, now);
    switch (reservation.status) {
    case ReserveStatus::Waiting:
        if (window.Contains(now))
            return ScheduleStep::Start;
        return IsDueWithin(reservation, now, power_on_lead) ? ScheduleStep::PrepareDeck : ScheduleStep::None;
    case ReserveStatus::Aborted:
    case ReserveStatus::Done:
        // Rearming inside the window would make the next call return Start and record the same
        // slot again.
        return reservation.IsWeekly() && !window.Contains(now) ? ScheduleStep::Rearm : ScheduleStep::None;
    default:
        return ScheduleStep::None;
    }
}

ReserveStatus StatusAfterRecording(const Reservation& reservation, bool done) {
    if (!done)
        return ReserveStatus::Aborted;
    // Re-armed at once: after a power action the next tick may come only inside next week's window.
    return reservation.IsWeekly() ? ReserveStatus::Waiting : ReserveStatus::Done;
}

bool IsAboutToRecord(const Reservation& reservation, LocalTime now) {
    const LocalTime soon = now + 5s;
    // Near midnight the two windows differ: the first finds one that began today and runs on, the
    // second one that begins tomorrow.
    return reservation.status == ReserveStatus::Waiting &&
           (WindowOf(reservation, now).Contains(soon) || WindowOf(reservation, soon).Contains(soon));
}

}  // namespace vantrel
