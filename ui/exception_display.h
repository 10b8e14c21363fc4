#pragma once

#include <exception>
#include <utility>

namespace corvantis {

// Shows an exception that escaped an event handler: a message box captioned with the application
// title, with the error icon, its text the exception's message. The program then goes on.
void ShowException(const std::exception& error);
void ShowUnknownException();

// Runs an event handler's body so that an exception escaping it is shown rather than ending the
// program; what the handler did before the exception stays done.
template <typename Handler>
void RunGuarded(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowUnknownException();
    }
}

}  // namespace corvantis
