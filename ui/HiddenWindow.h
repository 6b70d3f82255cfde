#pragma once

#include <optional>

#include "ui/Window.h"

namespace vantrel {

/// A window that is never shown and only receives messages, broadcasts among them.
class HiddenWindow : public Window {
public:
    /// Returns nothing for a message that it leaves to the system.
    using Handler = std::function<std::optional<LRESULT>(UINT message, LPARAM lparam)>;

    explicit HiddenWindow(Handler handler)
        : Window(nullptr, L"VantrelHidden", WS_POPUP, WS_EX_TOOLWINDOW, {}), handler_(std::move(handler)) {}

private:
    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
        const std::optional<LRESULT> result = handler_(message, lparam);
        return result ? *result : Window::WindowProc(message, wparam, lparam);
    }

    Handler handler_;
};

}  // namespace vantrel
