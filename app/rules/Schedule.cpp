#include "app/rules/Schedule.h"

namespace vantrel {

using namespace std::chrono;

ReserveWindow WindowOf(const Reservation& reservation, LocalTime now) {
    ReserveWindow window{ResolveReserveTime(reservation.start, now),
                         ResolveReserveTime(reservation.end, now)};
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
        return ReserveWindow{window.start - power_on_lead, window.end}.Contains(now)
                   ? ScheduleStep::PrepareDeck
                   : ScheduleStep::None;
    case ReserveStatus::Aborted:
    case ReserveStatus::Done:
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
    return reservation.status == ReserveStatus::Waiting && WindowOf(reservation, now).Contains(now + 5s);
}

}  // namespace vantrel
