/*
 * Passes the message of an exception in flight to one handler for the whole program; without a
 * handler the message is dropped.
 */
#include "ui/Exceptions.h"

#include <exception>
#include <string_view>

namespace vantrel {
namespace {

std::function<void(const std::wstring&)> exception_handler;

}  // namespace

void SetExceptionHandler(std::function<void(const std::wstring&)> handler) {
    exception_handler = std::move(handler);
}

void HandleException() {
    try {
        // Throws the current exception again to learn its type. Outside a catch block this would
        // end the program.
        throw;
    } catch (const std::exception& error) {
        const std::string_view text = error.what();
        if (exception_handler)
            exception_handler({text.begin(), text.end()});
    }
}

}  // namespace vantrel
