#pragma once

namespace corvantis {

// The message box that shows an error escaping an event handler is captioned with the
// application title (kApplicationTitle) and shows the error's own message; an error that carries
// no message shows this.
inline constexpr const char* kUnexpectedErrorMessage = "An unexpected error occurred.";

}  // namespace corvantis
