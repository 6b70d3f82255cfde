#pragma once

#include "ui/Control.h"

namespace vantrel {

/// One line of text, centred vertically so that it lines up with a neighbour of the same height.
class Label : public Control {
public:
    /// `alignment` is SS_LEFT or SS_RIGHT.
    Label(Window& parent, Bounds bounds, Bilingual caption, DWORD alignment = SS_LEFT)
        : Control(parent, L"Static", alignment | SS_CENTERIMAGE | SS_NOPREFIX, 0, bounds, caption) {}
};

}  // namespace vantrel
