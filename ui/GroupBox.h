#pragma once

#include "ui/Control.h"

namespace vantrel {

/// A captioned frame that holds other controls. Its parent paints the background.
class GroupBox : public Control {
public:
    GroupBox(Window& parent, Bounds bounds, Bilingual caption)
        : Control(parent, L"Button", BS_GROUPBOX, WS_EX_CONTROLPARENT, bounds, caption) {}
};

}  // namespace vantrel
