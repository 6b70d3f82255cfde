#pragma once

#include "driver/StreamInstance.h"

namespace plugward {

NTSTATUS QueryStreamState(const StreamInstance& stream, ULONG& state);

/// PASSIVE_LEVEL. Waits for an abort that is under way. A failed change leaves the state as it was.
NTSTATUS ChangeStreamState(StreamInstance& stream, ULONG new_state);

}  // namespace plugward
