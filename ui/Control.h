#pragma once

#include "platform/Bilingual.h"
#include "ui/Window.h"

namespace vantrel {

/// What the input method editor does when a control gets the focus.
enum class ImeMode { Unchanged, Open, Closed, Disabled };

/// A child window in its parent's font. The tab order is the order of construction.
class Control : public Window {
public:
    bool Enabled() const;
    void SetEnabled(bool enabled);
    /// Does nothing for a control that is disabled or not on show.
    void Focus();
    void SetImeMode(ImeMode mode);
    void AcceptDroppedFiles(bool accept);
    /// A control starts with its Japanese caption.
    virtual void ShowEnglishCaption();

    /// The control has received the focus.
    std::function<void()> OnEnter;

protected:
    Control(Window& parent, const wchar_t* window_class, DWORD style, DWORD extended_style, Bounds bounds,
            Bilingual caption = {});

    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

private:
    void ApplyImeMode();

    Bilingual caption_;
    ImeMode ime_mode_ = ImeMode::Unchanged;
};

/// Visits every control inside a window, at any depth.
void ForEachControl(const Window& parent, const std::function<void(Control&)>& visit);

}  // namespace vantrel
