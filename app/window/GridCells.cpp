/*
 * Helpers for painting grid cells, sharing one side margin so that measured and drawn text widths
 * agree.
 */
#include "app/window/GridCells.h"

namespace vantrel {

namespace {

constexpr int kMargin = 3;

}  // namespace

int TextWidthOf(const StringGrid::Cell& cell) {
    return cell.rect.right - cell.rect.left - 2 * kMargin;
}

void DrawStripe(Canvas& canvas, const StringGrid::Cell& cell) {
    // Rows 2, 4, 6 are tinted; a selected row is left alone.
    if (cell.row > 0 && cell.row % 2 == 0 && !cell.selected)
        canvas.Fill(cell.rect, RGB(0xE7, 0xF7, 0xFE));
}

void DrawCellText(Canvas& canvas, const StringGrid::Cell& cell, const std::wstring& text, UINT format) {
    RECT rect = cell.rect;
    InflateRect(&rect, -kMargin, 0);
    DrawTextVCentered(canvas, text, rect, format);
}

}  // namespace vantrel
