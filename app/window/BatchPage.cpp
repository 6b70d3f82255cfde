/*
 * Connects the conversion page's controls to the batch converter and the program settings. Clicks
 * go to small handlers that pass the typed texts to the converter, which owns the job list, and
 * then refresh what is shown. In the other direction the converter reports a job through
 * OnJobReached, while ShowProgress reads the engine's counters. The grid stores no texts of its
 * own: its cells are drawn straight from the job list, so the row count has to follow that list.
 */
#include "app/window/BatchPage.h"

#include <commdlg.h>

#include "app/rules/NumberText.h"
#include "app/rules/PathText.h"
#include "app/window/GridCells.h"
#include "platform/windows/Paths.h"
#include "ui/Resources.h"

namespace vantrel {

namespace {

constexpr FileDialog dlgOpen{FileDialog::Kind::Open, L"MPEG Files|*.mpg;*.m2t;*.ts;|All Files|*.*",
                             OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_ENABLESIZING | OFN_DONTADDTORECENT,
                             L"*.mpg;*.m2t;*.ts;"};
constexpr FileDialog dlgSave{FileDialog::Kind::Save, L"MPEG Files|*.mpg;*.m2t;|All Files|*.*",
                             OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_ENABLESIZING};

}  // namespace

BatchPage::BatchPage(PageControl& pages, ProgramContext& program, BatchConverter& batch)
    : program_(program),
      batch_(batch),
      folder_button_font_(MakeFont(L"ＭＳ ゴシック", 12)),
      TabSheet3(pages, L" Plyset ") {
    edtOpen.AcceptDroppedFiles(true);
    edtOpen.LimitCharacters(240);
    edtSave.LimitCharacters(240);
    // Four characters are enough for a PID in hexadecimal, and a closed IME keeps typed digits
    // from being composed into other characters.
    for (Edit* const pid : {&edtPIDV, &edtPIDA}) {
        pid->LimitCharacters(4);
        pid->SetImeMode(ImeMode::Closed);
    }
    ResetProgress();
    btnOutDir.SetFont(folder_button_font_.get());

    // The callbacks hold this page's address, so the page must not move and must outlive their
    // use.
    btnOpen.OnClick = [this] { btnOpenClick(); };
    btnSave.OnClick = [this] { btnSaveClick(); };
    btnPID.OnClick = [this] { btnPIDClick(); };
    btnStart.OnClick = [this] { btnStartClick(); };
    btnRemuxAdd.OnClick = [this] { btnRemuxAddClick(); };
    btnRemuxDel.OnClick = [this] { btnRemuxDelClick(); };
    btnRemuxClear.OnClick = [this] { btnRemuxClearClick(); };
    btnOutDir.OnClick = [this] { btnOutDirClick(); };
    sgList.OnDrawCell = std::bind_front(&BatchPage::sgListDrawCell, this);
    batch.OnJobReached = std::bind_front(&BatchPage::ShowJob, this);
}

// Derives the enabled states afresh from flags and settings, so it has to run again after a change
// to either.
void BatchPage::UpdateControls() {
    const ProgramFlags& flags = program_.Flags;
    SetUsable(
        {lblRemuxIN, edtOpen, btnOpen, lblRemuxOut, Label4, edtPIDV, Label5, edtPIDA, btnPID, lblStat,
         prbProc, Bevel2, sgList, btnRemuxAdd, btnRemuxDel, btnRemuxClear, btnOutDir, pnlOutDir, chkFolder},
        !flags.Busy());
    btnStart.SetEnabled(!flags.Busy() || flags.Converting);  // it is the stop button too
    // Unlike the controls above, the output name stays usable during a conversion. The Folder
    // setting turns it off, and with it the dropping of files.
    SetUsable({edtSave, btnSave}, !program_.Settings.Folder && !flags.SearchingPids);
    edtSave.AcceptDroppedFiles(!program_.Settings.Folder);
    pnlOutDir.SetText(L" " + program_.Settings.OutDir);
}

void BatchPage::ShowProgress() {
    const StreamEngine& engine = program_.Engine;
    const int64_t size = engine.InputSize;
    // Without a known size the bar stays at 0, which also avoids a division by zero. A quarter of
    // the input read gives 2500 of 10000 steps.
    prbProc.SetPosition(size > 0 ? static_cast<int>(engine.BytesRead * kProgressSteps / size) : 0);
    ShowPids({engine.CurrentVideoPid, engine.CurrentAudioPid});
}

void BatchPage::ResetProgress() {
    prbProc.SetPosition(0);
    // ParsePid reads "0" back as 0, the value that asks for a search.
    edtPIDV.SetText(L"0");
    edtPIDA.SetText(L"0");
}

void BatchPage::btnOpenClick() {
    ChooseFileInto(edtOpen, dlgOpen);
}

void BatchPage::btnSaveClick() {
    ChooseFileInto(edtSave, dlgSave);
}

void BatchPage::btnPIDClick() {
    if (!IsExistingFile(edtOpen.Text()))
        return;
    ResetProgress();
    // A search without a video PID leaves the zeros from the reset in place, even if it found
    // audio.
    if (const Pids pids = batch_.SearchPids(edtOpen.Text()); pids.video != 0)
        ShowPids(pids);
}

void BatchPage::btnStartClick() {
    // The same button starts and stops, so the flag decides which of the two a click means.
    if (program_.Flags.Converting)
        batch_.RequestStop();
    else if (batch_.Run({ParsePid(edtPIDV.Text()), ParsePid(edtPIDA.Text())}))
        ShowJob({});
}

void BatchPage::btnRemuxAddClick() {
    batch_.AddJob(edtOpen.Text(), edtSave.Text());
    ShowJobs();
}

void BatchPage::btnRemuxDelClick() {
    // Row 0 of the grid is the header, so grid row 1 is job 0.
    batch_.Jobs.Delete(sgList.Row() - 1);
    ShowJobs();
}

void BatchPage::btnRemuxClearClick() {
    batch_.Jobs.Clear();
    ShowJobs();
}

void BatchPage::btnOutDirClick() {
    // Settings are saved only when the choice reports success.
    if (ChooseOutputFolder(program_, program_.Settings.OutDir))
        program_.SaveSettings();
}

void BatchPage::sgListDrawCell(Canvas& canvas, const StringGrid::Cell& cell) const {
    if (cell.row == 0) {
        DrawCellText(canvas, cell, captions::kJobColumns[cell.column].In(program_.UseEnglish), DT_CENTER);
        return;
    }
    // Relies on the row count set by ShowJobs: a row beyond the job list would index past its end.
    const ConversionJob& job = batch_.Jobs.Rows()[cell.row - 1];
    DrawStripe(canvas, cell);
    // The narrow columns show file names without folders, while the job keeps the full paths.
    DrawCellText(canvas, cell, FileNamePart(cell.column == 0 ? job.input : job.output),
                 DT_LEFT | DT_END_ELLIPSIS);
}

void BatchPage::ChooseFileInto(Edit& edit, const FileDialog& dialog) {
    // Without a chosen path the box keeps its text.
    if (const std::optional<std::wstring> path = program_.Env.dialogs.ChooseFile(program_.MainWindow, dialog))
        edit.SetText(*path);
}

void BatchPage::ShowJob(const ConversionJob& job) {
    edtOpen.SetText(job.input);
    edtSave.SetText(job.output);
}

void BatchPage::ShowJobs() {
    // One row more than there are jobs, for the header; an empty list still shows its captions.
    sgList.SetRowCount(static_cast<int>(batch_.Jobs.Rows().size()) + 1);
}

void BatchPage::ShowPids(Pids pids) {
    edtPIDV.SetText(PidText(pids.video));
    edtPIDA.SetText(PidText(pids.audio));
}

}  // namespace vantrel
