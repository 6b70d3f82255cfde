/*
 * Connects the reservation grid and its editor to the shared reservation list. A button handler
 * checks its conditions, refuses with a message and moves the focus if one fails, and otherwise
 * changes the list; adding, changing, deleting and clearing then go through SaveAndShowList.
 * ReserveEditing holds the entry being edited and decides whether btnAdd appends or replaces.
 * selected_entry_ remembers the selected entry by id rather than by row, so the selection can
 * follow it when the list reports a change.
 */
#include "app/window/ReservePage.h"

#include "app/rules/Messages.h"
#include "app/window/GridCells.h"

namespace vantrel {

namespace {

/// Red for a skipped entry, blue for one that ends in a power action.
void ChooseEntryFont(Canvas& canvas, const Reservation& reservation, bool selected) {
    // Skipping outranks the power action: an entry with both is red, selected or not. Only the
    // blue gives way to cyan on a selected row.
    if (!reservation.skip && reservation.power_action == 0)
        return;
    canvas.UseBoldFont();
    canvas.SetFontColor(reservation.skip ? RGB(255, 0, 0) : selected ? RGB(0, 255, 255) : RGB(0, 0, 255));
}

}  // namespace

ReservePage::ReservePage(PageControl& pages, ProgramContext& program, DeckSelection& decks,
                         ReserveList& reserves)
    : program_(program), decks_(decks), reserves_(reserves), TabSheet1(pages, captions::TabSheet1) {
    // The handlers capture `this`, so the page must stay at its address while they are installed.
    chkTimer.OnClick = [this] { chkTimerClick(); };
    Editor.btnAdd.OnClick = [this] { btnAddClick(); };
    Editor.btnEsc.OnClick = [this] { btnEscClick(); };
    Editor.btnEdit.OnClick = [this] { btnEditClick(); };
    Editor.btnDel.OnClick = [this] { btnDelClick(); };
    Editor.btnClear.OnClick = [this] { btnClearClick(); };
    sgTimer.OnDrawCell = std::bind_front(&ReservePage::sgTimerDrawCell, this);
    sgTimer.OnSelect = [this] { LoadSelectedEntry(); };
    reserves.OnChange = [this] { KeepSelectionOnEntry(); };
    UpdateReservePanel();
}

void ReservePage::ShowList() {
    ReserveEditing.reset();
    // One row more than the capacity, because row 0 is the header: a limit of 20 gives 21 rows.
    sgTimer.SetRowCount(program_.Settings.MaxReserve + 1);
    // Comes after ReserveEditing is cleared, which it reads, and before the entry is loaded,
    // because it resets the editor.
    UpdateReservePanel();
    LoadSelectedEntry();
}

void ReservePage::DeckChosen() {
    if (ReserveEditing)
        ReserveEditing->deck = program_.Settings.DeviceIndex;
}

void ReservePage::chkTimerClick() {
    if (ReserveEditing) {
        // While an entry is being edited the click is undone, since editing is only offered with
        // the box checked.
        chkTimer.SetChecked(true);
        return;
    }
    Editor.ShowTime(program_.Env.clock.Now());
    Editor.cmbPower.SetItemIndex(0);
    UpdateReservePanel();
}

void ReservePage::btnAddClick() {
    // A full list stops only a new entry; an edited one replaces its predecessor and needs no
    // room.
    if (!ReserveEditing && reserves_.IsFull()) {
        const std::wstring text = messages::kListFull.In(program_.UseEnglish) +
                                  std::to_wstring(program_.Settings.MaxReserve) +
                                  messages::kListFullEnd.In(program_.UseEnglish);
        return Refuse(text.c_str(), Editor.dpDateS);
    }
    // Asked again although btnEditClick has checked it: the entry may have started while it was
    // being edited.
    if (ReserveEditing && reserves_.IsRunning(ReserveEditing->entry))
        return Refuse(messages::kCannotEditRunning, Editor.dpDateS);
    // Equal times are refused too, so 21:00 to 21:00 fails. Weekly entries skip this check and the
    // next one.
    if (!Editor.IsWeeklyReserve() && Editor.Start() >= Editor.End())
        return Refuse(messages::kEndNotAfterStart, Editor.dpTimeE);
    if (!Editor.IsWeeklyReserve() && program_.Env.clock.Now() > Editor.Start())
        return Refuse(messages::kStartPassed, Editor.dpTimeS);

    const ReserveEntry entry(
        Editor.Compose(ReserveEditing ? ReserveEditing->deck : program_.Settings.DeviceIndex),
        program_.Env.locale);
    if (ReserveEditing)
        reserves_.Change(ReserveEditing->entry, [&](ReserveEntry& edited) { edited = entry; });
    else
        reserves_.Add(entry);
    SaveAndShowList();
}

void ReservePage::btnEscClick() {
    ReserveEditing.reset();
    UpdateReservePanel();
}

void ReservePage::btnEditClick() {
    const ReserveList::Item* const item = ItemInRow(sgTimer.Row());
    if (!item)
        return;
    if (item->entry.IsRunning())
        return Refuse(messages::kCannotEditRunning, Editor.dpDateS);

    const Reservation* const reservation = item->entry.Value();
    // A stored deck of -1 becomes 0; an entry that yields no reservation takes the currently
    // selected deck.
    ReserveEditing = {item->id, reservation ? std::max(reservation->deck, 0) : program_.Settings.DeviceIndex};
    UpdateReservePanel();
    LoadSelectedEntry();
    // Select must not run while the program is busy. The entry does not depend on it, as its deck
    // is already held in ReserveEditing.
    if (!program_.Flags.Busy())
        decks_.Select(ReserveEditing->deck);
    (Editor.IsWeeklyReserve() ? Editor.dpTimeS : Editor.dpDateS).Focus();
}

void ReservePage::btnDelClick() {
    const ReserveList::Item* const item = ItemInRow(sgTimer.Row());
    if (!item)
        return;
    // Confirm waits in a message box, and the list can change meanwhile. The id is therefore
    // copied out first, and the item pointer is not used after the answer.
    const ReserveList::Id chosen = item->id;
    if (!program_.Boxes.Confirm(messages::kDeleteReserve))
        return;
    if (reserves_.IsRunning(chosen))
        return Refuse(messages::kCannotDeleteRunning, Editor.dpDateS);
    reserves_.Delete(chosen);
    SaveAndShowList();
}

void ReservePage::btnClearClick() {
    // AnyRunning is asked after the answer, so an entry that started while the box was open still
    // prevents the clearing.
    if (!program_.Boxes.Confirm(messages::kClearReserves) || reserves_.AnyRunning())
        return;
    reserves_.Clear();
    SaveAndShowList();
}

void ReservePage::sgTimerDrawCell(Canvas& canvas, const StringGrid::Cell& cell) const {
    // The header has to be handled before ItemInRow, which counts entries from row 1.
    if (cell.row == 0) {
        DrawCellText(canvas, cell, captions::kReserveColumns[cell.column].In(program_.UseEnglish), DT_CENTER);
        return;
    }
    DrawStripe(canvas, cell);
    const ReserveList::Item* const item = ItemInRow(cell.row);
    if (!item)
        return;
    if (const Reservation* const reservation = item->entry.Value())
        ChooseEntryFont(canvas, *reservation, cell.selected);
    const std::wstring text = item->entry.Cells(program_.Env.locale, program_.UseEnglish)[cell.column];
    canvas.CondenseFontToFit(text, TextWidthOf(cell) + 1);  // the last pixel column of a text is blank
    DrawCellText(canvas, cell, text, DT_CENTER);
}

void ReservePage::UpdateReservePanel() {
    Editor.Reset(chkTimer.Checked());
    // The grid is locked during editing, so the selected row stays on the entry that the editor
    // shows.
    sgTimer.SetEnabled(!ReserveEditing);
    SetUsable({Editor.btnEdit, Editor.btnDel, Editor.btnClear},
              !ReserveEditing && chkTimer.Checked() && !reserves_.Items().empty());
    Editor.btnEsc.SetEnabled(ReserveEditing.has_value());
}

void ReservePage::LoadSelectedEntry() {
    const ReserveList::Item* const item = ItemInRow(sgTimer.Row());
    // The id is remembered even if the entry yields no reservation; the editor is then left as it
    // is.
    selected_entry_ = item ? std::optional(item->id) : std::nullopt;
    if (item && item->entry.Value())
        Editor.Show(*item->entry.Value());
}

void ReservePage::KeepSelectionOnEntry() {
    const std::optional<size_t> index = selected_entry_ ? reserves_.IndexOf(*selected_entry_) : std::nullopt;
    // Index 0 is shown in row 1. If the remembered entry is gone, the row stays where it is and
    // only the repaint follows.
    if (index && static_cast<int>(*index) + 1 != sgTimer.Row())
        sgTimer.SetRow(static_cast<int>(*index) + 1);
    sgTimer.Repaint();
}

void ReservePage::SaveAndShowList() {
    reserves_.SaveReserves();
    ShowList();
}

const ReserveList::Item* ReservePage::ItemInRow(int row) const {
    // With three entries, rows 1 to 3 give items 0 to 2 and row 4 gives null. The row must be at
    // least 1.
    return row <= std::ssize(reserves_.Items()) ? &reserves_.Items()[row - 1] : nullptr;
}

void ReservePage::Refuse(Bilingual reason, Control& to_correct) {
    program_.Boxes.PostError(reason);
    to_correct.Focus();
}

}  // namespace vantrel
