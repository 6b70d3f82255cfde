/*
 * Wraps the system's date and time picker, showing either a date or a time of day with the
 * locale's separators. The value lives in the system control and is converted between SYSTEMTIME
 * and LocalTime on each access.
 */
#include "ui/DateTimePicker.h"

#include <commctrl.h>

#include "platform/windows/SystemTime.h"

namespace vantrel {

DateTimePicker::DateTimePicker(Window& parent, Bounds bounds, Kind kind, const Locale& locale)
    : Control(parent, DATETIMEPICK_CLASSW, DTS_UPDOWN | WS_TABSTOP, 0, bounds) {
    const std::wstring separator(1, kind == Kind::Date ? locale.date_separator : locale.time_separator);
    // With "/" and ":" as separators the results are "yyyy/MM/dd" and "HH:mm:ss". Case matters: MM
    // is the month, mm the minutes, and HH counts 24 hours.
    const std::wstring format = kind == Kind::Date ? L"yyyy" + separator + L"MM" + separator + L"dd"
                                                   : L"HH" + separator + L"mm" + separator + L"ss";
    Send(DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(format.c_str()));
    SetImeMode(ImeMode::Closed);
}

LocalTime DateTimePicker::Value() const {
    SYSTEMTIME value{};
    // The style lacks DTS_SHOWNONE, so the picker cannot be empty and the result needs no check.
    Send(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&value));
    return FromSystemTime(value);
}

void DateTimePicker::SetValue(LocalTime value) {
    const SYSTEMTIME time = ToSystemTime(value);
    Send(DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
}

}  // namespace vantrel
