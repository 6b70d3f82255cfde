/*
 * Translates between the input fields and a reservation: Show fills the fields, Compose reads them
 * back. Any ticked weekday makes the reservation weekly, which locks the two date pickers. That
 * rule is applied in chkWeekClick, which runs after clicks and after ticks set by code.
 */
#include "app/window/ReserveEditor.h"

#include "app/rules/Ascii.h"

namespace vantrel {

namespace {

void ShowReserveTime(const ReserveTime& time, DateTimePicker& date, DateTimePicker& time_of_day) {
    if (!time.weekdays)
        date.SetValue(time.date);
    // Keeps the date already in the picker and replaces only its time of day.
    time_of_day.SetValue(DateOf(time_of_day.Value()) + time.time_of_day);
}

}  // namespace

ReserveEditor::ReserveEditor(Window& parent, const ProgramContext& program)
    : locale_(program.Env.locale), gbTimer(parent, {370, 22, 284, 259}, L" ") {
    std::vector<std::wstring> power_actions;
    for (const Bilingual& action : captions::kPowerActions)
        power_actions.emplace_back(action.In(program.UseEnglish));
    cmbPower.SetItems(power_actions);
    edtFileResv.LimitBytes(128);
    edtFileResv.SetImeMode(program.UseEnglish ? ImeMode::Closed : ImeMode::Open);
    ShowTime(DateOf(program.Env.clock.Now()));

    for (CheckBox* const box : weekday_boxes_)
        box->OnClick = [this] { chkWeekClick(); };
    dpDateE.OnEnter = dpTimeE.OnEnter = [this] { dpDateEEnter(); };
}

// The date pickers are missing from the list on purpose: ShowWeekdays ends in chkWeekClick, which
// sets them from unlocked_, so that must be stored first.
void ReserveEditor::Reset(bool unlocked) {
    unlocked_ = unlocked;
    SetUsable({lblWeek, chkSkip, lblStart, dpTimeS, lblEnd, dpTimeE, lblAfter, cmbPower, lblFileRsv,
               edtFileResv, btnAdd},
              unlocked);
    for (CheckBox* const box : weekday_boxes_)
        box->SetEnabled(unlocked);
    chkSkip.SetChecked(false);
    ShowWeekdays({});
}

void ReserveEditor::ShowTime(LocalTime time) {
    for (DateTimePicker* const picker : {&dpDateS, &dpTimeS, &dpDateE, &dpTimeE})
        picker->SetValue(time);
}

void ReserveEditor::Show(const Reservation& reservation) {
    // A dated reservation has no weekdays and clears all seven boxes. Only the start's weekdays
    // are read, as Compose gives both ends the same set.
    ShowWeekdays(reservation.start.weekdays.value_or(0));
    ShowReserveTime(reservation.start, dpDateS, dpTimeS);
    ShowReserveTime(reservation.end, dpDateE, dpTimeE);
    cmbPower.SetItemIndex(reservation.power_action);
    chkSkip.SetChecked(reservation.skip);
    edtFileResv.SetText(ReserveFileName(reservation));
}

// The dates are filled in for weekly reservations too. A power box without a selection, index -1,
// becomes action 0.
Reservation ReserveEditor::Compose(int deck) const {
    const auto field = [this](LocalTime time) {
        return ReserveTime{IsWeeklyReserve() ? std::optional(SelectedWeekdays()) : std::nullopt, DateOf(time),
                           TimeOfDay(time)};
    };
    return {.start = field(Start()),
            .end = field(End()),
            .deck = deck,
            .power_action = std::max(cmbPower.ItemIndex(), 0),
            .skip = chkSkip.Checked(),
            .file_name = Trimmed(edtFileResv.Text())};
}

// Day 2 starts at 10 + 76 = 86. It runs during member initialisation, so gbTimer must be declared
// before the boxes.
CheckBox ReserveEditor::WeekdayBox(int day) {
    return {gbTimer, {10 + day * 38, 40, 38, 21}, captions::kWeekdays[day]};
}

Weekdays ReserveEditor::SelectedWeekdays() const {
    Weekdays days;
    for (size_t day = 0; day < days.size(); ++day)
        days[day] = weekday_boxes_[day]->Checked();
    return days;
}

void ReserveEditor::ShowWeekdays(Weekdays days) {
    for (size_t day = 0; day < days.size(); ++day)
        weekday_boxes_[day]->SetChecked(days[day]);
    chkWeekClick();
}

void ReserveEditor::chkWeekClick() {
    SetUsable({dpDateS, dpDateE}, unlocked_ && !IsWeeklyReserve());
}

// If the end is not after the start when an end picker is entered, the end jumps to the start,
// giving the user a sensible point to count from. A weekly 23:00 to 01:00 is left alone.
void ReserveEditor::dpDateEEnter() {
    if (Start() >= End() && !IsWeeklyReserve())
        ShowTime(Start());
}

}  // namespace vantrel
