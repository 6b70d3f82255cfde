/*
 * Splits the milliseconds by division and remainder, without rounding. The padding is a minimum
 * width, so 360,000,000 ms gives 100:00:00.000.
 */
#include "app/rules/DurationText.h"

#include "app/rules/NumberText.h"

namespace vantrel {

std::wstring DurationText(std::chrono::milliseconds duration) {
    const int64_t total = std::chrono::abs(duration).count();
    return Padded(total / 3'600'000, 2) + L':' + Padded(total / 60'000 % 60, 2) + L':' +
           Padded(total / 1000 % 60, 2) + L'.' + Padded(total % 1000, 3);
}

}  // namespace vantrel
