/*
 * Declares the status bar of the main window and the names of its sections.
 */
#pragma once

#include "app/workflows/Recorder.h"
#include "ui/StatusBar.h"

namespace vantrel {

class StatusLine {
public:
    // The values serve as panel indexes, so their order must match kSections.
    enum Section : size_t { kState, kTimeLeft, kFile, kOutputKind, kPtsMode };

    StatusLine(Window& parent, const ProgramContext& program);

    void UpdateControls();
    void ShowRecording(const Recorder& recorder);

    StatusBar sbStatus;

private:
    const ProgramContext& program_;
};

}  // namespace vantrel
