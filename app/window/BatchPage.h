/*
 * Declares the page on which files are queued for conversion and PIDs are searched, with its
 * controls as members built in place. The page owns its controls and the button font but merely
 * refers to the program context and the converter, which must both outlive it. Outside code drives
 * it through UpdateControls, ShowProgress and ResetProgress, while user actions arrive at the
 * private handlers.
 */
#pragma once

#include "app/rules/Captions.h"
#include "app/window/FolderChoice.h"
#include "app/window/OptionControls.h"
#include "app/workflows/BatchConverter.h"
#include "ui/Label.h"
#include "ui/PageControl.h"
#include "ui/ProgressBar.h"
#include "ui/StringGrid.h"

namespace vantrel {

/// The list of files to convert to program streams, and the PID search.
class BatchPage {
    // Serves as the range of the bar and as the scale in ShowProgress, so the two cannot drift
    // apart.
    static constexpr int kProgressSteps = 10000;

    ProgramContext& program_;
    BatchConverter& batch_;
    // Declared before the controls, so it is destroyed after the button that uses it.
    Owned<HFONT> folder_button_font_;

public:
    BatchPage(PageControl& pages, ProgramContext& program, BatchConverter& batch);

    // Needed after a change of the program flags, the Folder setting or the output folder, all of
    // which it reads.
    void UpdateControls();
    /// The status tick's share.
    void ShowProgress();
    /// No progress, and both PIDs to be found.
    void ResetProgress();

    // Has to stay ahead of the controls below: members are built in order of declaration, and
    // these take the sheet as their parent.
    TabSheet TabSheet3;
    Label lblRemuxIN{TabSheet3, {6, 8, 112, 21}, captions::lblRemuxIN, SS_RIGHT};
    Edit edtOpen{TabSheet3, {124, 8, 426, 21}};
    Button btnOpen{TabSheet3, {556, 6, 92, 25}, captions::btnOpen};
    Label lblRemuxOut{TabSheet3, {6, 36, 112, 21}, captions::lblRemuxOut, SS_RIGHT};
    Edit edtSave{TabSheet3, {124, 36, 426, 21}};
    Button btnSave{TabSheet3, {556, 34, 92, 25}, captions::btnSave};
    Label Label4{TabSheet3, {6, 64, 112, 21}, L"VIDEO PID 0x", SS_RIGHT};
    Edit edtPIDV{TabSheet3, {124, 64, 48, 21}, ES_UPPERCASE};
    Label Label5{TabSheet3, {180, 64, 112, 21}, L"AUDIO PID 0x", SS_RIGHT};
    Edit edtPIDA{TabSheet3, {298, 64, 48, 21}, ES_UPPERCASE};
    Button btnPID{TabSheet3, {556, 62, 92, 25}, captions::btnPID};
    Label lblStat{TabSheet3, {6, 92, 112, 21}, captions::lblStat, SS_RIGHT};
    ProgressBar prbProc{TabSheet3, {124, 92, 426, 21}, kProgressSteps};
    Button btnStart{TabSheet3, {556, 90, 92, 25}, captions::btnStart};
    Panel Bevel2{TabSheet3, {10, 122, 638, 2}, BDR_SUNKENOUTER};
    StringGrid sgList{TabSheet3, {57, 131}, {240, 230}, 21, 4};
    Button btnRemuxAdd{TabSheet3, {556, 131, 92, 25}, captions::btnRemuxAdd};
    Button btnRemuxDel{TabSheet3, {556, 159, 92, 25}, captions::btnRemuxDel};
    Button btnRemuxClear{TabSheet3, {556, 187, 92, 25}, captions::btnRemuxClear};
    Button btnOutDir{TabSheet3, {10, 253, 104, 25}, captions::btnOutDir};
    TextPanel pnlOutDir{TabSheet3, {120, 254, 382, 23}, kFolderLook};
    // Bound to the Folder setting, which in UpdateControls decides whether an output name can be
    // entered.
    OptionBox chkFolder{TabSheet3, {510, 255, 140, 21},  captions::chkFolder,
                        program_,  &AppSettings::Folder, OptionBox::Saves::Always};

private:
    void btnOpenClick();
    void btnSaveClick();
    void btnPIDClick();
    void btnStartClick();
    void btnRemuxAddClick();
    void btnRemuxDelClick();
    void btnRemuxClearClick();
    void btnOutDirClick();
    void sgListDrawCell(Canvas& canvas, const StringGrid::Cell& cell) const;

    void ChooseFileInto(Edit& edit, const FileDialog& dialog);
    // Fills both file boxes from a job; a default one empties them.
    void ShowJob(const ConversionJob& job);
    // Belongs after each change to the job list, as the grid does not follow it by itself.
    void ShowJobs();
    // Writes the PIDs in the hexadecimal form that btnStartClick later parses from the boxes.
    void ShowPids(Pids pids);
};

}  // namespace vantrel
