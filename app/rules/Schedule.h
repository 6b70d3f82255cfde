#pragma once

#include "app/rules/ReserveEntry.h"

namespace vantrel {

/// When a reservation records, both ends included.
struct ReserveWindow {
    LocalTime start, end;

    bool Contains(LocalTime time) const { return start <= time && time <= end; }
};

/// An end before the start belongs to the next day.
ReserveWindow WindowOf(const Reservation& reservation, LocalTime now);

enum class ScheduleStep {
    None,
    /// A weekly reservation is over and waits for its next day again.
    Rearm,
    /// The start is near: select the deck and switch it on.
    PrepareDeck,
    /// Prepare the deck, then record.
    Start,
};

ScheduleStep NextStep(const Reservation& reservation, LocalTime now, std::chrono::seconds power_on_lead);

/// `done`: the recording reached its end, and nothing was lost.
ReserveStatus StatusAfterRecording(const Reservation& reservation, bool done);

/// Whether the deck should stay on for this reservation when another has just ended.
bool IsAboutToRecord(const Reservation& reservation, LocalTime now);

}  // namespace vantrel
