#pragma once

#include "app/window/ReserveEditor.h"
#include "app/workflows/DeckSelection.h"
#include "ui/PageControl.h"
#include "ui/StringGrid.h"

namespace vantrel {

/// The list of reservations beside their editor.
class ReservePage {
    ProgramContext& program_;
    DeckSelection& decks_;
    ReserveList& reserves_;

public:
    ReservePage(PageControl& pages, ProgramContext& program, DeckSelection& decks, ReserveList& reserves);

    /// Ends any editing and shows the entry of the selected row.
    void ShowList();
    /// The user has chosen a deck; an entry that is being edited moves to it.
    void DeckChosen();

    TabSheet TabSheet1;
    Panel pnlTimer{TabSheet1, {0, 0, 657, 286}};
    StringGrid sgTimer{pnlTimer, {3, 13}, {143, 144, 51}, 21, 11};
    CheckBox chkTimer{pnlTimer, {372, 4, 140, 18}, captions::chkTimer};
    ReserveEditor Editor{pnlTimer, program_};

private:
    struct Editing {
        ReserveList::Id entry;
        /// Kept here, because the deck list cannot follow while the program is busy.
        int deck;
    };

    void chkTimerClick();
    void btnAddClick();
    void btnEscClick();
    void btnEditClick();
    void btnDelClick();
    void btnClearClick();
    void sgTimerDrawCell(Canvas& canvas, const StringGrid::Cell& cell) const;

    void UpdateReservePanel();
    void LoadSelectedEntry();
    void KeepSelectionOnEntry();
    void SaveAndShowList();
    /// Null for a row below the last entry.
    const ReserveList::Item* ItemInRow(int row) const;
    void Refuse(Bilingual reason, Control& to_correct);

    std::optional<Editing> ReserveEditing;
    std::optional<ReserveList::Id> selected_entry_;
};

}  // namespace vantrel
