#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace vantrel {

/// Shows one message of the graph controller. It may run a message loop, and so call the controller again.
using ErrorDisplay = std::function<void(const std::wstring& text)>;

/// Since the display can re-enter the controller, an operation reports last, with its state in order.
class ErrorReporter {
public:
    explicit ErrorReporter(ErrorDisplay display) : display_(std::move(display)) {}

    /// Shows the text, with the code in hexadecimal in place of its first "%x". Always false.
    bool ReportError(std::wstring text, int32_t code) const;
    /// Shows the text as it stands. Always false.
    bool ReportError(const std::wstring& text) const;

private:
    ErrorDisplay display_;
};

}  // namespace vantrel
