#pragma once

#include "ui/Control.h"

namespace vantrel {

class ProgressBar : public Control {
public:
    ProgressBar(Window& parent, Bounds bounds, int maximum);

    int Position() const;
    void SetPosition(int position);
};

}  // namespace vantrel
