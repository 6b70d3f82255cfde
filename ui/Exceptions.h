#pragma once

#include <functional>
#include <string>

namespace vantrel {

/// Chooses who hears of an exception that escapes an event handler or a tick.
void SetExceptionHandler(std::function<void(const std::wstring& text)> handler);

/// Call from a catch block. An exception must not unwind through the system's own frames.
void HandleException();

}  // namespace vantrel
