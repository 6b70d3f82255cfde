#pragma once

#include "ui/StringGrid.h"

namespace vantrel {

/// The width that a cell leaves for its text.
int TextWidthOf(const StringGrid::Cell& cell);

/// Tints every second row below the header.
void DrawStripe(Canvas& canvas, const StringGrid::Cell& cell);

/// `format` holds DT_LEFT or DT_CENTER.
void DrawCellText(Canvas& canvas, const StringGrid::Cell& cell, const std::wstring& text, UINT format);

}  // namespace vantrel
