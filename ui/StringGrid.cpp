#include "ui/StringGrid.h"

#include <windowsx.h>

#include <algorithm>
#include <numeric>

namespace vantrel {
namespace {

Bounds GridBounds(POINT position, const std::vector<int>& column_widths, int row_height, int visible_rows) {
    const int cells = std::reduce(column_widths.begin(), column_widths.end());
    const int lines = static_cast<int>(column_widths.size());
    return {position.x, position.y,
            cells + lines + GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE),
            (visible_rows + 1) * (row_height + 1) + 2 * GetSystemMetrics(SM_CYEDGE)};
}

}  // namespace

StringGrid::StringGrid(Window& parent, POINT position, std::vector<int> column_widths, int row_height,
                       int visible_rows)
    : Control(parent, L"VantrelGrid", WS_TABSTOP | WS_VSCROLL, WS_EX_CLIENTEDGE,
              GridBounds(position, column_widths, row_height, visible_rows)),
      column_widths_(std::move(column_widths)),
      row_height_(row_height),
      visible_rows_(visible_rows) {
    DrawDoubleBuffered();
    ScrollTo(1);
}

void StringGrid::SetRowCount(int count) {
    row_count_ = count;
    SetRow(row_);
}

void StringGrid::SetRow(int row) {
    row_ = std::max(1, std::min(row, row_count_ - 1));
    ScrollTo(std::clamp(top_row_, row_ - visible_rows_ + 1, row_));
}

LRESULT StringGrid::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wparam));
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
        Click(GET_Y_LPARAM(lparam));
        return 0;
    case WM_KEYDOWN:
        KeyDown(wparam);
        return 0;
    case WM_VSCROLL:
        Scroll(LOWORD(wparam));
        return 0;
    case WM_MOUSEWHEEL: {
        constexpr int kDeltaPerRow = WHEEL_DELTA / 3;
        wheel_remainder_ += GET_WHEEL_DELTA_WPARAM(wparam);
        ScrollTo(top_row_ - wheel_remainder_ / kDeltaPerRow);
        wheel_remainder_ %= kDeltaPerRow;
        return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        Repaint();
        break;
    }
    return Control::WindowProc(message, wparam, lparam);
}

void StringGrid::Paint(HDC context) const {
    const RECT client = ClientRect();
    FillRect(context, &client, GetSysColorBrush(COLOR_WINDOW));
    for (int line = 0; line <= visible_rows_; ++line) {
        const int row = line == 0 ? 0 : top_row_ + line - 1;
        if (row >= row_count_)
            break;
        RECT band{0, line * RowPitch(), client.right, (line + 1) * RowPitch()};
        FillRect(context, &band, GetSysColorBrush(row == 0 ? COLOR_BTNSHADOW : COLOR_3DLIGHT));
        --band.bottom;
        int left = 0;
        for (int column = 0; column < std::ssize(column_widths_); ++column) {
            const int right = left + column_widths_[column];
            PaintCell(context, {column, row, {left, band.top, right, band.bottom}, row == row_});
            left = right + 1;
        }
        if (row == row_ && GetFocus() == Handle())
            DrawFocusRect(context, &band);
    }
}

void StringGrid::PaintCell(HDC context, const Cell& cell) const {
    Canvas canvas(context, Font());
    const int background = cell.row == 0 ? COLOR_BTNFACE : cell.selected ? COLOR_HIGHLIGHT : COLOR_WINDOW;
    canvas.Fill(cell.rect, GetSysColor(background));
    canvas.SetFontColor(GetSysColor(cell.selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    Raise(OnDrawCell, canvas, cell);
}

void StringGrid::Click(int y) {
    Focus();
    const int row = top_row_ + y / RowPitch() - 1;
    if (y >= RowPitch() && row < row_count_)
        Select(row);
}

void StringGrid::KeyDown(WPARAM key) {
    const std::pair<WPARAM, int> targets[] = {
        {VK_UP, row_ - 1},   {VK_PRIOR, row_ - visible_rows_}, {VK_HOME, 1},
        {VK_DOWN, row_ + 1}, {VK_NEXT, row_ + visible_rows_},  {VK_END, row_count_},
    };
    for (const auto& [target_key, row] : targets) {
        if (key == target_key)
            Select(row);
    }
}

void StringGrid::Scroll(WORD request) {
    SCROLLINFO thumb{sizeof thumb, SIF_TRACKPOS, 0, 0, 0, 0, 0};
    GetScrollInfo(Handle(), SB_VERT, &thumb);
    const std::pair<WORD, int> targets[] = {
        {SB_LINEUP, top_row_ - 1},        {SB_PAGEUP, top_row_ - visible_rows_},   {SB_TOP, 1},
        {SB_LINEDOWN, top_row_ + 1},      {SB_PAGEDOWN, top_row_ + visible_rows_}, {SB_BOTTOM, row_count_},
        {SB_THUMBTRACK, thumb.nTrackPos},
    };
    for (const auto& [target_request, top_row] : targets) {
        if (request == target_request)
            ScrollTo(top_row);
    }
}

void StringGrid::Select(int row) {
    const int before = row_;
    SetRow(row);
    if (row_ != before)
        Raise(OnSelect);
}

void StringGrid::ScrollTo(int top_row) {
    top_row_ = std::max(1, std::min(top_row, row_count_ - visible_rows_));
    const SCROLLINFO bar{sizeof bar,
                         SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL,
                         1,
                         std::max(row_count_ - 1, visible_rows_),
                         static_cast<UINT>(visible_rows_),
                         top_row_,
                         0};
    SetScrollInfo(Handle(), SB_VERT, &bar, TRUE);
    Repaint();
}

}  // namespace vantrel
