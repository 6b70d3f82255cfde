#include "ui/ProgressBar.h"

#include <commctrl.h>

namespace vantrel {

ProgressBar::ProgressBar(Window& parent, Bounds bounds, int maximum)
    : Control(parent, PROGRESS_CLASSW, PBS_SMOOTH, 0, bounds) {
    Send(PBM_SETRANGE32, 0, maximum);
    DrawDoubleBuffered();
}

int ProgressBar::Position() const {
    return static_cast<int>(Send(PBM_GETPOS));
}

void ProgressBar::SetPosition(int position) {
    Send(PBM_SETPOS, position);
}

}  // namespace vantrel
