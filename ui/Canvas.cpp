/*
 * Draws on a borrowed device context and undoes its changes to that context's state at the end.
 * The constructor saves the state before it selects the font; bold and condensed variants are
 * derived from whichever font is selected at the time, so they build on each other. The free
 * function at the end centres text with the font that the canvas has selected.
 */
#include "ui/Canvas.h"

namespace vantrel {

Canvas::Canvas(HDC context, HFONT font) : context_(context), saved_state_(SaveDC(context)) {
    SelectObject(context, font);
}

Canvas::~Canvas() {
    // Selects the original font again. This runs before the members are destroyed, so
    // derived_font_ is no longer in use when it is deleted.
    RestoreDC(context_, saved_state_);
}

void Canvas::Fill(const RECT& rect, COLORREF color) {
    SetBkColor(context_, color);
    SetDCBrushColor(context_, color);
    // DC_BRUSH is a stock object that takes the colour set above, so there is no brush to delete.
    FillRect(context_, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void Canvas::SetFontColor(COLORREF color) {
    SetTextColor(context_, color);
}

void Canvas::UseBoldFont() {
    LOGFONTW font = CurrentFont();
    font.lfWeight = FW_BOLD;
    UseFont(font);
}

void Canvas::CondenseFontToFit(const std::wstring& text, int width) {
    constexpr int kNarrowestLegible = 4;
    const auto fits = [&] {
        SIZE size{};
        GetTextExtentPoint32W(context_, text.c_str(), static_cast<int>(text.size()), &size);
        return size.cx <= width;
    };
    TEXTMETRICW metrics{};
    GetTextMetricsW(context_, &metrics);
    LOGFONTW font = CurrentFont();
    font.lfOutPrecision = OUT_TT_ONLY_PRECIS;  // a raster font cannot be narrowed
    // With an average width of 6 the loop tries 6, 5 and 4, measuring before each step, and stops
    // as soon as the text fits. A text that fits at the start keeps its font; one that is still
    // too wide at 4 stays at 4 and overruns.
    for (font.lfWidth = metrics.tmAveCharWidth; font.lfWidth >= kNarrowestLegible && !fits(); --font.lfWidth)
        UseFont(font);
}

LOGFONTW Canvas::CurrentFont() const {
    LOGFONTW font{};
    GetObjectW(GetCurrentObject(context_, OBJ_FONT), sizeof font, &font);
    return font;
}

void Canvas::UseFont(const LOGFONTW& font) {
    Owned<HFONT> next(CreateFontIndirectW(&font));
    // The new font must be selected before the move below deletes the previous one, which is in
    // use until then.
    SelectObject(context_, next.get());
    derived_font_ = std::move(next);
}

void DrawTextVCentered(Canvas& canvas, const std::wstring& text, RECT rect, UINT flags) {
    // Without DT_NOPREFIX an "&" in a file name would be swallowed.
    flags |= DT_EXPANDTABS | DT_VCENTER | DT_NOPREFIX;
    // DT_CALCRECT changes the rectangle it is given, so a copy is measured.
    RECT measured = rect;
    const int height =
        DrawTextW(canvas.Handle(), text.c_str(), -1, &measured, flags | DT_CALCRECT | DT_EXTERNALLEADING);
    // DT_VCENTER works only with DT_SINGLELINE, so the rectangle itself is moved. From 10 to 50
    // with a height of 16, the text runs from (10 + 50 - 16) / 2 = 22 to 38.
    rect.top = (rect.top + rect.bottom - height) / 2;
    rect.bottom = rect.top + height;
    DrawTextW(canvas.Handle(), text.c_str(), -1, &rect, flags | DT_EDITCONTROL);
}

}  // namespace vantrel
