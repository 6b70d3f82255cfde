#pragma once

#include "app/rules/Captions.h"
#include "app/workflows/ReserveList.h"
#include "ui/Buttons.h"
#include "ui/ComboBox.h"
#include "ui/DateTimePicker.h"
#include "ui/Edit.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"

namespace vantrel {

/// The fields in which one reservation is composed. The page that owns it acts on the buttons.
class ReserveEditor {
    const Locale& locale_;

public:
    ReserveEditor(Window& parent, const ProgramContext& program);

    /// Unticks every box, and enables or disables the fields and `btnAdd`.
    void Reset(bool unlocked);
    /// Puts one moment into all four pickers.
    void ShowTime(LocalTime time);
    /// A weekly reservation leaves the two dates as they are.
    void Show(const Reservation& reservation);

    bool IsWeeklyReserve() const { return SelectedWeekdays().any(); }
    LocalTime Start() const { return DateOf(dpDateS.Value()) + TimeOfDay(dpTimeS.Value()); }
    LocalTime End() const { return DateOf(dpDateE.Value()) + TimeOfDay(dpTimeE.Value()); }
    /// What the fields say, as a waiting reservation for `deck`.
    Reservation Compose(int deck) const;

    GroupBox gbTimer;
    Label lblWeek{gbTimer, {10, 16, 80, 21}, captions::lblWeek};
    CheckBox chkSkip{gbTimer, {218, 16, 58, 21}, L"SKIP"};
    CheckBox chkWeekMon = WeekdayBox(0);
    CheckBox chkWeekTue = WeekdayBox(1);
    CheckBox chkWeekWed = WeekdayBox(2);
    CheckBox chkWeekThu = WeekdayBox(3);
    CheckBox chkWeekFri = WeekdayBox(4);
    CheckBox chkWeekSat = WeekdayBox(5);
    CheckBox chkWeekSun = WeekdayBox(6);
    Label lblStart{gbTimer, {10, 70, 70, 21}, captions::lblStart};
    DateTimePicker dpDateS{gbTimer, {82, 70, 102, 21}, DateTimePicker::Kind::Date, locale_};
    DateTimePicker dpTimeS{gbTimer, {188, 70, 86, 21}, DateTimePicker::Kind::Time, locale_};
    Label lblEnd{gbTimer, {10, 98, 70, 21}, captions::lblEnd};
    DateTimePicker dpDateE{gbTimer, {82, 98, 102, 21}, DateTimePicker::Kind::Date, locale_};
    DateTimePicker dpTimeE{gbTimer, {188, 98, 86, 21}, DateTimePicker::Kind::Time, locale_};
    Label lblAfter{gbTimer, {10, 126, 70, 21}, captions::lblAfter};
    ComboBox cmbPower{gbTimer, {82, 126, 192, 140}};
    Label lblFileRsv{gbTimer, {10, 156, 70, 21}, captions::lblFileRsv};
    Edit edtFileResv{gbTimer, {82, 156, 192, 21}};
    Button btnAdd{gbTimer, {10, 192, 174, 25}, captions::btnAdd};
    Button btnEsc{gbTimer, {190, 192, 84, 25}, captions::btnEsc};
    Button btnEdit{gbTimer, {10, 223, 84, 25}, captions::btnEdit};
    Button btnDel{gbTimer, {100, 223, 84, 25}, captions::btnDel};
    Button btnClear{gbTimer, {190, 223, 84, 25}, captions::btnClear};

private:
    CheckBox WeekdayBox(int day);
    Weekdays SelectedWeekdays() const;
    void ShowWeekdays(Weekdays days);
    void chkWeekClick();
    /// For both end pickers.
    void dpDateEEnter();

    const std::array<CheckBox*, 7> weekday_boxes_{&chkWeekMon, &chkWeekTue, &chkWeekWed, &chkWeekThu,
                                                  &chkWeekFri, &chkWeekSat, &chkWeekSun};
    bool unlocked_ = false;
};

}  // namespace vantrel
