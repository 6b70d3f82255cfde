#pragma once

#include <windows.h>

#include "platform/LocalTime.h"

namespace vantrel {

LocalTime FromSystemTime(const SYSTEMTIME& time);
/// Whole seconds only.
SYSTEMTIME ToSystemTime(LocalTime time);

}  // namespace vantrel
