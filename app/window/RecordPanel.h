/*
 * Declares the strip with the recording time, file name and start, stop and extend buttons. Time
 * and name are bound to settings, so the start handler passes no arguments.
 */
#pragma once

#include "app/rules/Captions.h"
#include "app/window/OptionControls.h"
#include "app/workflows/Recorder.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vantrel {

/// The strip above the pages with which a recording is started and stopped by hand.
class RecordPanel {
    // Declared before the controls, whose initialisers read settings through it.
    ProgramContext& program_;
    Recorder& recorder_;

public:
    RecordPanel(Window& parent, ProgramContext& program, Recorder& recorder);

    void UpdateControls();
    // Public because the main window starts and stops recordings through the same handlers.
    void btnRecClick() { recorder_.Start(); }
    void btnStopClick() { recorder_.Stop(); }

    Panel Panel9;
    OptionEdit edtTime{Panel9, {8, 8, 40, 21}, program_.Settings.LastTime, ImeMode::Closed};
    Label lblTime{Panel9, {52, 8, 34, 21}, captions::lblTime};
    Button btnRec{Panel9, {90, 6, 78, 25}, captions::btnRec};
    Button btnStop{Panel9, {172, 6, 78, 25}, captions::btnStop};
    // A click changes the setting in memory only; it reaches the file with a later save.
    OptionBox chkFileName{Panel9,   {260, 8, 92, 21},       captions::chkFileName,
                          program_, &AppSettings::FileName, OptionBox::Saves::Never};
    OptionEdit edtFileName{Panel9, {354, 8, 176, 21}, program_.Settings.LastFile, ImeMode::Unchanged};
    Button btnTimeAdd{Panel9, {538, 6, 92, 25}, captions::btnTimeAdd};

private:
    // Each click asks for ten more minutes.
    void btnTimeAddClick() { recorder_.Extend(std::chrono::minutes(10)); }
    static void edtTimeKeyPress(wchar_t& key);
};

}  // namespace vantrel
