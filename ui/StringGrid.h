#pragma once

#include <vector>

#include "ui/Canvas.h"
#include "ui/Control.h"

namespace vantrel {

/// Ruled rows under a fixed header (row 0), with one whole row selected. The owner keeps the texts.
class StringGrid : public Control {
public:
    struct Cell {
        int column;
        int row;
        RECT rect;
        bool selected;
    };

    /// Sizes itself to show its columns and `visible_rows` rows below the header.
    StringGrid(Window& parent, POINT position, std::vector<int> column_widths, int row_height,
               int visible_rows);

    /// The header counts.
    int RowCount() const { return row_count_; }
    void SetRowCount(int count);
    int Row() const { return row_; }
    /// Scrolls the row into view. Raises no event.
    void SetRow(int row);

    /// The background is painted and the font colour chosen before this is raised.
    std::function<void(Canvas&, const Cell&)> OnDrawCell;
    /// The user has selected another row.
    std::function<void()> OnSelect;

private:
    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;
    void Paint(HDC context) const;
    void PaintCell(HDC context, const Cell& cell) const;
    void Click(int y);
    void KeyDown(WPARAM key);
    void Scroll(WORD request);
    void Select(int row);
    void ScrollTo(int top_row);
    /// A row with the line below it.
    int RowPitch() const { return row_height_ + 1; }

    std::vector<int> column_widths_;
    int row_height_;
    int visible_rows_;
    int row_count_ = 2;
    int row_ = 1;
    int top_row_ = 1;
    int wheel_remainder_ = 0;
};

}  // namespace vantrel
