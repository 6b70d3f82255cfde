#pragma once

#include <string>

#include "platform/windows/Handle.h"

namespace vantrel {

/// A device context to draw on, put back as it was at the end.
class Canvas {
public:
    Canvas(HDC context, HFONT font);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    HDC Handle() const { return context_; }
    /// Text is drawn on this colour from now on.
    void Fill(const RECT& rect, COLORREF color);
    void SetFontColor(COLORREF color);
    void UseBoldFont();
    /// Narrows the font, if it must, until the text takes at most `width` pixels.
    void CondenseFontToFit(const std::wstring& text, int width);

private:
    LOGFONTW CurrentFont() const;
    void UseFont(const LOGFONTW& font);

    HDC context_;
    int saved_state_;
    Owned<HFONT> derived_font_;
};

/// Draws one or more lines centred vertically in `rect`. `flags` holds DT_LEFT or DT_CENTER.
void DrawTextVCentered(Canvas& canvas, const std::wstring& text, RECT rect, UINT flags);

}  // namespace vantrel
