/*
 * Declares the page that holds the playlist grid, the start options and the buttons for writing to
 * the deck. The buttons hand their work to the writer, and the edit field follows the selected
 * grid row. The controls are built by their member initialisers, so the order of declaration
 * matters.
 */
#pragma once

#include "app/window/OptionControls.h"
#include "app/workflows/DeckWriter.h"
#include "ui/Label.h"
#include "ui/PageControl.h"
#include "ui/StringGrid.h"

namespace vantrel {

/// The playlist that is written to the deck. English in both interface languages.
class DeckWritePage {
    // Must stay above the controls: members are initialised in order of declaration, and edtRec
    // binds to a setting through this reference.
    ProgramContext& program_;
    DeckWriter& writer_;

public:
    DeckWritePage(PageControl& pages, ProgramContext& program, DeckWriter& writer);

    void UpdateControls();
    void AppendPlaylistEntry(const std::wstring& path);

    // Parent of the controls below, so it has to be built before them.
    TabSheet TabSheet4;
    Label Label2{TabSheet4, {10, 10, 40, 21}, L"File:"};
    Edit edtFile{TabSheet4, {54, 10, 548, 21}};
    Button btnFile{TabSheet4, {608, 8, 40, 25}, L"..."};
    StringGrid sgWrite{TabSheet4, {10, 42}, {446}, 20, 10};
    CheckBox chkRepeat{TabSheet4, {496, 42, 152, 21}, L"Repeat"};
    CheckBox chkRec{TabSheet4, {496, 66, 152, 21}, L"Rec. Start"};
    OptionEdit edtRec{TabSheet4, {514, 90, 72, 21}, program_.Settings.Wait, ImeMode::Closed};
    Label lblMS{TabSheet4, {592, 90, 40, 21}, L"ms"};
    Button btnWrtStart{TabSheet4, {496, 126, 152, 32}, L"START"};
    Button btnWrtStop{TabSheet4, {496, 164, 152, 32}, L"STOP"};
    Button btnWrtDel{TabSheet4, {496, 252, 73, 25}, L"Delete"};
    Button btnWrtClear{TabSheet4, {575, 252, 73, 25}, L"Clear"};

private:
    void btnFileClick();
    // Both ticks are read at the moment of the click and passed on as start options; they are not
    // bound to settings.
    void btnWrtStartClick() { writer_.Start({chkRepeat.Checked(), chkRec.Checked()}); }
    void btnWrtStopClick() { writer_.Stop(); }
    void btnWrtDelClick();
    void btnWrtClearClick();
    void sgWriteDrawCell(Canvas& canvas, const StringGrid::Cell& cell) const;

    void ShowPlaylist();
    void ShowCurrentFile() { edtFile.SetText(PathInRow(sgWrite.Row())); }
    /// Empty for the one row of an empty playlist.
    std::wstring PathInRow(int row) const;
};

}  // namespace vantrel
