/*
 * Connects the recording strip to the recorder and sets which of its controls can be used while
 * idle or recording.
 */
#include "app/window/RecordPanel.h"

#include "app/resources/Icons.h"
#include "app/rules/NumberText.h"

namespace vantrel {

RecordPanel::RecordPanel(Window& parent, ProgramContext& program, Recorder& recorder)
    : program_(program), recorder_(recorder), Panel9(parent, {11, 60, 638, 37}, EDGE_ETCHED) {
    edtTime.LimitCharacters(3);
    edtTime.OnKeyPress = edtTimeKeyPress;
    btnRec.SetGlyph(ICON_RECORD);
    btnRec.OnClick = [this] { btnRecClick(); };
    btnStop.SetGlyph(ICON_STOP);
    btnStop.OnClick = [this] { btnStopClick(); };
    btnTimeAdd.OnClick = [this] { btnTimeAddClick(); };
    recorder.OnMinutesMissing = [this] { edtTime.Focus(); };
}

void RecordPanel::UpdateControls() {
    const bool idle = program_.Flags.Idle();
    SetUsable({edtTime, lblTime, btnRec, chkFileName}, idle);
    SetUsable({btnStop, btnTimeAdd}, program_.Flags.Recording);
    // Usable only when idle with the option ticked, but greyed by the option alone: during a
    // recording with a chosen name it is locked without being greyed.
    edtFileName.SetEnabled(idle && program_.Settings.FileName);
    edtFileName.SetGreyed(!program_.Settings.FileName);
}

void RecordPanel::edtTimeKeyPress(wchar_t& key) {
    // Codes below the space, such as backspace, pass so that editing works; other non-digits are
    // dropped by zeroing the key.
    if (key >= L' ' && !DigitValue(key))
        key = 0;
}

}  // namespace vantrel
