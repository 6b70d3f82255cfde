#pragma once

#include "platform/LocalTime.h"
#include "platform/Locale.h"
#include "ui/Control.h"

namespace vantrel {

/// A date or a time of day with up-down buttons. The system greys it while it is disabled.
class DateTimePicker : public Control {
public:
    enum class Kind { Date, Time };

    DateTimePicker(Window& parent, Bounds bounds, Kind kind, const Locale& locale);

    /// Only the part that the picker shows means anything.
    LocalTime Value() const;
    void SetValue(LocalTime value);
};

}  // namespace vantrel
