#include "ui/Window.h"

#include <commctrl.h>

#include <stdexcept>
#include <unordered_map>

#include "platform/windows/Handle.h"
#include "ui/Exceptions.h"

namespace vantrel {
namespace {

/// Looked up for every message, so kept here and not in window properties. Main thread only.
std::unordered_map<HWND, Window*> objects;

void EnsureClass(const wchar_t* name) {
    constexpr INITCOMMONCONTROLSEX kControls{sizeof kControls, ICC_WIN95_CLASSES | ICC_DATE_CLASSES};
    [[maybe_unused]] static const BOOL initialised = InitCommonControlsEx(&kControls);

    WNDCLASSW window_class{};
    if (GetClassInfoW(GetModuleHandleW(nullptr), name, &window_class))
        return;
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    window_class.lpszClassName = name;
    RegisterClassW(&window_class);
}

WNDPROC ReplaceProcedure(HWND handle, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

}  // namespace

Window::Window(HWND parent, const wchar_t* window_class, DWORD style, DWORD extended_style, Bounds bounds) {
    EnsureClass(window_class);
    handle_ = CreateWindowExW(extended_style, window_class, L"", style, bounds.left, bounds.top, bounds.width,
                              bounds.height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!handle_)
        throw std::runtime_error("Cannot create a window");
    objects[handle_] = this;
    class_procedure_ = ReplaceProcedure(handle_, Dispatch);
}

Window::~Window() {
    ReplaceProcedure(handle_, class_procedure_);
    objects.erase(handle_);
    DestroyWindow(handle_);
}

Window* Window::FromHandle(HWND handle) {
    const auto found = objects.find(handle);
    return found != objects.end() ? found->second : nullptr;
}

std::wstring Window::Text() const {
    const int length = GetWindowTextLengthW(handle_);
    std::wstring text(length, L'\0');
    text.resize(GetWindowTextW(handle_, text.data(), length + 1));
    return text;
}

void Window::SetText(const std::wstring& text) {
    if (text != Text())
        SetWindowTextW(handle_, text.c_str());
}

void Window::SetFont(HFONT font) {
    font_ = font;
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void Window::Repaint() {
    InvalidateRect(handle_, nullptr, TRUE);
}

LRESULT Window::Send(UINT message, WPARAM wparam, LPARAM lparam) const {
    return SendMessageW(handle_, message, wparam, lparam);
}

RECT Window::ClientRect() const {
    RECT rect;
    GetClientRect(handle_, &rect);
    return rect;
}

LRESULT Window::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_COMMAND:
        if (Window* const sender = FromHandle(reinterpret_cast<HWND>(lparam))) {
            sender->Command(HIWORD(wparam));
            return 0;
        }
        break;
    case WM_NOTIFY: {
        const auto& notification = *reinterpret_cast<const NMHDR*>(lparam);
        if (Window* const sender = FromHandle(notification.hwndFrom))
            sender->Notify(notification);
        break;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        if (const Window* const sender = FromHandle(reinterpret_cast<HWND>(lparam));
            sender && sender->BackgroundColor() >= 0) {
            SetTextColor(reinterpret_cast<HDC>(wparam), GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(reinterpret_cast<HDC>(wparam), GetSysColor(sender->BackgroundColor()));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(sender->BackgroundColor()));
        }
        break;
    case WM_PAINT:
        if (!double_buffered_)
            break;
        PaintThroughBuffer();
        return 0;
    case WM_ERASEBKGND:
        if (double_buffered_ && WindowFromDC(reinterpret_cast<HDC>(wparam)))
            return TRUE;
        break;
    }
    return CallWindowProcW(class_procedure_, handle_, message, wparam, lparam);
}

LRESULT CALLBACK Window::Dispatch(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    try {
        return objects.at(handle)->WindowProc(message, wparam, lparam);
    } catch (...) {
        HandleException();
        return 0;
    }
}

void Window::PaintThroughBuffer() {
    PAINTSTRUCT paint;
    const HDC screen = BeginPaint(handle_, &paint);
    const RECT client = ClientRect();
    const Owned<HBITMAP> bitmap(CreateCompatibleBitmap(screen, client.right, client.bottom));
    const Owned<HDC> buffer(CreateCompatibleDC(screen));
    SelectObject(buffer.get(), bitmap.get());
    FillRect(buffer.get(), &client, GetSysColorBrush(COLOR_BTNFACE));
    Send(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(buffer.get()), PRF_CLIENT);
    BitBlt(screen, 0, 0, client.right, client.bottom, buffer.get(), 0, 0, SRCCOPY);
    EndPaint(handle_, &paint);
}

}  // namespace vantrel
