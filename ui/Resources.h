#pragma once

#include "platform/windows/Handle.h"

namespace vantrel {

/// A Shift_JIS font whose characters are `height` pixels high.
Owned<HFONT> MakeFont(const wchar_t* face, int height);

/// An icon of the program's own resources, `size` pixels square.
Owned<HICON> LoadIconResource(int id, int size);

}  // namespace vantrel
