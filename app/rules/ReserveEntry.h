#pragma once

#include "app/rules/ReserveTime.h"

namespace vantrel {

/// A hand-edited entry can hold any other digit; it is then never started.
enum class ReserveStatus { Waiting, Running, Aborted, Done };

struct Reservation {
    ReserveTime start, end;
    ReserveStatus status = ReserveStatus::Waiting;
    /// An index into the deck list; -1 stands for whichever deck is selected at the start.
    int deck = -1;
    /// 0 none, 1 shutdown, 2 standby, 3 hibernate, 4 power off.
    int power_action = 0;
    bool skip = false;
    std::wstring file_name;

    bool IsWeekly() const { return start.weekdays.has_value(); }
};

/// A reservation as it is stored: start, end, one character each for status, deck, power action and skip
/// flag, then the file name. The text is kept as it was read, also when it makes no sense.
class ReserveEntry {
public:
    ReserveEntry(std::wstring text, const Locale& locale);
    ReserveEntry(const Reservation& reservation, const Locale& locale);

    const std::wstring& Text() const { return text_; }
    /// Null for a malformed entry.
    const Reservation* Value() const { return value_ ? &*value_ : nullptr; }
    bool IsRunning() const { return value_ && value_->status == ReserveStatus::Running; }

    /// Each changes one character of a well-formed entry.
    void SetStatus(ReserveStatus status);
    void SetDeck(int deck);

    /// The grid's cells: start, end and status. A malformed entry is spread over them as it stands.
    std::array<std::wstring, 3> Cells(const Locale& locale, bool use_english) const;

private:
    std::wstring text_;
    std::optional<Reservation> value_;
};

}  // namespace vantrel
