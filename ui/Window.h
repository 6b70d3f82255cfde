#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace vantrel {

struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;
};

/// Calls an event's handler, if it has one.
template <class Event, class... Arguments>
void Raise(const Event& event, Arguments&&... arguments) {
    if (event)
        event(std::forward<Arguments>(arguments)...);
}

/// Owns one Win32 window and receives its messages. What a control tells its parent is passed back to
/// that control's own object.
class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    /// Null for a window that none of these objects owns.
    static Window* FromHandle(HWND handle);

    HWND Handle() const { return handle_; }
    std::wstring Text() const;
    /// Does nothing, and so repaints nothing, when the text is the one already shown.
    void SetText(const std::wstring& text);
    HFONT Font() const { return font_; }
    void SetFont(HFONT font);
    void Repaint();

protected:
    /// A class that the system does not know is registered, without any behaviour of its own.
    Window(HWND parent, const wchar_t* window_class, DWORD style, DWORD extended_style, Bounds bounds);

    LRESULT Send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) const;
    RECT ClientRect() const;
    /// From now on the window is drawn off screen, through WM_PRINTCLIENT, so that it does not flicker.
    void DrawDoubleBuffered() { double_buffered_ = true; }

    virtual LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam);
    virtual void Command(WORD /*code*/) {}
    virtual void Notify(const NMHDR& /*notification*/) {}
    /// The system colour behind a control's text, or -1 for the usual one.
    virtual int BackgroundColor() const { return -1; }

private:
    static LRESULT CALLBACK Dispatch(HWND handle, UINT message, WPARAM wparam, LPARAM lparam);
    void PaintThroughBuffer();

    HWND handle_;
    WNDPROC class_procedure_;
    HFONT font_ = nullptr;
    bool double_buffered_ = false;
};

}  // namespace vantrel
