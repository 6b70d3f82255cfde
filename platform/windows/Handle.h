#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace vantrel {

struct HandleReleaser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
    void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
    void operator()(HDC memory_context) const { DeleteDC(memory_context); }
    void operator()(HFONT font) const { DeleteObject(font); }
    void operator()(HICON icon) const { DestroyIcon(icon); }
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};

/// A handle that is released with its owner.
template <class Handle>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, HandleReleaser>;

}  // namespace vantrel
