#pragma once

#include <chrono>
#include <string>

namespace vantrel {

/// The magnitude as hours, minutes, seconds and milliseconds: 01:02:03.500. Hours do not wrap.
std::wstring DurationText(std::chrono::milliseconds duration);

}  // namespace vantrel
