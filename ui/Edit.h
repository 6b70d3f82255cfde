#pragma once

#include "ui/Control.h"

namespace vantrel {

/// A one-line edit box. Its limits hold for typing and pasting; a text set from code is never cut.
class Edit : public Control {
public:
    /// `style` takes ES_ flags, such as ES_UPPERCASE.
    Edit(Window& parent, Bounds bounds, DWORD style = 0);

    void LimitCharacters(int limit);
    /// Counted in the system code page.
    void LimitBytes(int limit);
    /// The button-face colour behind the text in place of the window colour.
    void SetGreyed(bool greyed);
    bool Greyed() const { return greyed_; }

    /// The text has changed, by the user's hand or from code.
    std::function<void()> OnChange;
    /// May replace the typed character; 0 discards it.
    std::function<void(wchar_t& key)> OnKeyPress;

private:
    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;
    void Command(WORD code) override;
    int BackgroundColor() const override { return greyed_ ? COLOR_BTNFACE : COLOR_WINDOW; }
    void EnforceByteLimit();

    int byte_limit_ = 0;
    bool greyed_ = false;
};

/// Enables or disables controls; an edit box is greyed while it is disabled.
void SetUsable(std::initializer_list<std::reference_wrapper<Control>> controls, bool usable);

}  // namespace vantrel
