/*
 * Fills the status bar from two sides: UpdateControls shows the program's state and settings, and
 * ShowRecording adds the time left and the file of a running recording.
 */
#include "app/window/StatusLine.h"

#include "app/rules/Captions.h"
#include "app/rules/DurationText.h"
#include "app/rules/OutputKind.h"

namespace vantrel {

namespace {

// One entry for each value of Section, in the same order.
constexpr StatusBar::Section kSections[] = {{80, true}, {100, true}, {390, false}, {60, true}, {50, true}};

}  // namespace

StatusLine::StatusLine(Window& parent, const ProgramContext& program)
    : sbStatus(parent, {0, 431, 685, 22}, kSections), program_(program) {}

void StatusLine::UpdateControls() {
    if (program_.Flags.Recording) {
        // Only the state is written here, so the texts set by ShowRecording survive an update
        // during a recording.
        sbStatus.SetPanelText(kState, captions::kRecording.In(program_.UseEnglish));
    } else {
        for (const Section section : {kState, kTimeLeft, kFile})
            sbStatus.SetPanelText(section, L"");
    }
    sbStatus.SetPanelText(kOutputKind, OutputKindOf(program_.Settings).name);
    sbStatus.SetPanelText(kPtsMode, program_.Settings.CheckPts ? L"PTS" : L"ALL");
}

void StatusLine::ShowRecording(const Recorder& recorder) {
    sbStatus.SetPanelText(kTimeLeft, DurationText(recorder.TimeLeft()));
    sbStatus.SetPanelText(kFile, L" " + recorder.FinalPath());
}

}  // namespace vantrel
