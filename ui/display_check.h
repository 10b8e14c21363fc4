#pragma once

#include <string_view>

namespace corvantis {

// The variables that tell Qt where to show windows, as read from the environment (empty when
// unset).
struct DisplayEnvironment {
    std::string_view platform;        // QT_QPA_PLATFORM
    std::string_view x11Display;      // DISPLAY
    std::string_view waylandDisplay;  // WAYLAND_DISPLAY
};

// Whether Qt would start on X11 or Wayland and find no display there, where it would abort
// with a plugin error that players cannot read. Only the default platform and xcb are judged;
// a platform asked for by name otherwise (offscreen, wayland, vnc...) is left to Qt.
bool NoDisplayFound(const DisplayEnvironment& environment);

// The same for this process on this system; always false where windows need no display server
// (Windows, macOS).
bool NoDisplayFound();

}  // namespace corvantis
