/*
 * Edits the playlist of the deck writer and shows it in a grid. The list itself lives in the
 * writer; the grid holds only a row count and asks for each path while it draws. Row 0 is the
 * header, so playlist index n is shown in row n + 1. Each change to the list must be followed by
 * ShowPlaylist, or the row count no longer fits.
 */
#include "app/window/DeckWritePage.h"

#include <commdlg.h>

#include "app/rules/Ascii.h"
#include "app/rules/PathText.h"
#include "app/window/GridCells.h"

namespace vantrel {

namespace {

constexpr FileDialog dlgOpen2{FileDialog::Kind::Open, L"MPEG2 Files|*.mpg;*.m2t;*.ts;|All Files|*.*",
                              OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, L"mpg",
                              L"Select MPEG2-TS File"};

}  // namespace

DeckWritePage::DeckWritePage(PageControl& pages, ProgramContext& program, DeckWriter& writer)
    : program_(program), writer_(writer), TabSheet4(pages, L" Scrivan ") {
    TabSheet4.AcceptDroppedFiles(true);
    edtFile.LimitCharacters(200);
    btnFile.OnClick = [this] { btnFileClick(); };
    btnWrtStart.OnClick = [this] { btnWrtStartClick(); };
    btnWrtStop.OnClick = [this] { btnWrtStopClick(); };
    btnWrtDel.OnClick = [this] { btnWrtDelClick(); };
    btnWrtClear.OnClick = [this] { btnWrtClearClick(); };
    sgWrite.OnDrawCell = std::bind_front(&DeckWritePage::sgWriteDrawCell, this);
    // The writer counts files from 0, so index 2 selects row 3. The handler captures this page and
    // must not be raised once the page is gone.
    writer.OnCurrentFile = [this](size_t index) {
        sgWrite.SetRow(static_cast<int>(index) + 1);
        ShowCurrentFile();
    };
}

void DeckWritePage::UpdateControls() {
    SetUsable({Label2, edtFile, btnFile, sgWrite, chkRepeat, chkRec, edtRec, lblMS, btnWrtStart, btnWrtDel,
               btnWrtClear},
              !program_.Flags.Busy());
    btnWrtStop.SetEnabled(program_.Flags.WritingToDeck);
}

void DeckWritePage::AppendPlaylistEntry(const std::wstring& path) {
    edtFile.SetText(path);
    // A blank path is shown in the edit field but not queued. Trimming serves this test only; the
    // path is stored as given.
    if (!Trimmed(path).empty())
        writer_.Playlist.push_back(path);
    ShowPlaylist();
}

void DeckWritePage::btnFileClick() {
    if (const std::optional<std::wstring> path =
            program_.Env.dialogs.ChooseFile(program_.MainWindow, dlgOpen2))
        AppendPlaylistEntry(*path);
}

void DeckWritePage::btnWrtDelClick() {
    // Row 3 removes index 2. The test keeps the one blank row of an empty list from erasing
    // anything.
    if (!writer_.Playlist.empty())
        writer_.Playlist.erase(writer_.Playlist.begin() + sgWrite.Row() - 1);
    ShowPlaylist();
    ShowCurrentFile();
}

void DeckWritePage::btnWrtClearClick() {
    writer_.Playlist.clear();
    ShowPlaylist();
    ShowCurrentFile();
}

void DeckWritePage::sgWriteDrawCell(Canvas& canvas, const StringGrid::Cell& cell) const {
    DrawStripe(canvas, cell);
    // The header must be dealt with first, since PathInRow would turn row 0 into index -1.
    if (cell.row == 0)
        DrawCellText(canvas, cell, L"FILE NAME", DT_CENTER);
    else
        DrawCellText(canvas, cell, FileNamePart(PathInRow(cell.row)), DT_LEFT | DT_END_ELLIPSIS);
}

void DeckWritePage::ShowPlaylist() {
    // An empty list still gets one blank row: 0 entries give 2 rows, 5 entries give 6.
    sgWrite.SetRowCount(std::max(static_cast<int>(writer_.Playlist.size()), 1) + 1);
}

std::wstring DeckWritePage::PathInRow(int row) const {
    return row <= std::ssize(writer_.Playlist) ? writer_.Playlist[row - 1] : L"";
}

}  // namespace vantrel
