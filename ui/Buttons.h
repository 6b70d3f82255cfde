#pragma once

#include "platform/windows/Handle.h"
#include "ui/Control.h"

namespace vantrel {

class Button : public Control {
public:
    Button(Window& parent, Bounds bounds, Bilingual caption);

    /// Shows an icon of the program's resources before the caption.
    void SetGlyph(int icon_id);

    std::function<void()> OnClick;

private:
    void Command(WORD code) override;

    Owned<HICON> glyph_;
};

class CheckBox : public Control {
public:
    CheckBox(Window& parent, Bounds bounds, Bilingual caption);

    bool Checked() const;
    /// Raises no event.
    void SetChecked(bool checked);

    std::function<void()> OnClick;

private:
    void Command(WORD code) override;
};

}  // namespace vantrel
