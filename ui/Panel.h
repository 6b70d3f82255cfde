#pragma once

#include <optional>

#include "ui/Control.h"

namespace vantrel {

/// A plain area that holds other controls.
class Panel : public Control {
public:
    /// `edge` is one of the BDR_ or EDGE_ values, or 0 for none.
    Panel(Window& parent, Bounds bounds, UINT edge = 0);

private:
    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

    UINT edge_;
};

/// A framed line of text that can be rewritten many times a second without flicker.
class TextPanel : public Control {
public:
    struct Look {
        UINT edge;
        /// DT_ flags: the alignment, and how a text that is too long is shortened.
        UINT format;
        /// The button-face colour when empty.
        std::optional<COLORREF> color = std::nullopt;
    };

    TextPanel(Window& parent, Bounds bounds, Look look, Bilingual caption = {});

private:
    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;
    void Paint(HDC context) const;

    Look look_;
};

}  // namespace vantrel
