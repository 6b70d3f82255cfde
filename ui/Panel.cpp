#include "ui/Panel.h"

#include "ui/Canvas.h"

namespace vantrel {

Panel::Panel(Window& parent, Bounds bounds, UINT edge)
    : Control(parent, L"VantrelPanel", 0, WS_EX_CONTROLPARENT, bounds), edge_(edge) {}

LRESULT Panel::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    if (message != WM_ERASEBKGND)
        return Control::WindowProc(message, wparam, lparam);
    RECT client = ClientRect();
    DrawEdge(reinterpret_cast<HDC>(wparam), &client, edge_, BF_RECT | BF_MIDDLE);
    return TRUE;
}

TextPanel::TextPanel(Window& parent, Bounds bounds, Look look, Bilingual caption)
    : Control(parent, L"VantrelTextPanel", 0, 0, bounds, caption), look_(look) {
    DrawDoubleBuffered();
}

LRESULT TextPanel::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_PRINTCLIENT) {
        Paint(reinterpret_cast<HDC>(wparam));
        return 0;
    }
    if (message == WM_SETTEXT)
        Repaint();
    return Control::WindowProc(message, wparam, lparam);
}

void TextPanel::Paint(HDC context) const {
    Canvas canvas(context, Font());
    RECT rect = ClientRect();
    canvas.Fill(rect, look_.color.value_or(GetSysColor(COLOR_BTNFACE)));
    DrawEdge(context, &rect, look_.edge, BF_RECT | BF_ADJUST);
    InflateRect(&rect, -4, 0);
    canvas.SetFontColor(GetSysColor(Enabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    DrawTextVCentered(canvas, Text(), rect, look_.format);
}

}  // namespace vantrel
