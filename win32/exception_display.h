#pragma once

#include <windows.h>

#include <exception>
#include <string_view>
#include <utility>

namespace corvantis {

// Shows an exception that escaped an event handler or the start-up: a message box captioned with
// the application title, with the error icon and one OK button, its text the exception's message.
// The box is modal to `owner` (the window the player was working in, or none at start-up).
void ShowException(HWND owner, const std::exception& error);
void ShowUnknownException(HWND owner);

// Runs an event handler's body so that an exception escaping it is shown rather than ending the
// program (or unwinding through the system's message dispatch, which C++ exceptions must never
// cross); what the handler did before the exception stays done. Returns whether it ran through.
template <typename Handler>
bool RunGuarded(HWND owner, Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception& error) {
        ShowException(owner, error);
    } catch (...) {
        ShowUnknownException(owner);
    }
    return false;
}

}  // namespace corvantis
