#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corvantis {

// The variables that tell Qt where to show windows, as read from the environment (empty when
// unset).
struct DisplayEnvironment {
    std::string_view platform;        // QT_QPA_PLATFORM
    std::string_view x11Display;      // DISPLAY
    std::string_view waylandDisplay;  // WAYLAND_DISPLAY
    std::string_view sessionType;     // XDG_SESSION_TYPE
};

// Whether a display server of each kind answers; asked only when Qt would try that kind.
struct DisplayServers {
    std::function<bool()> xAnswers;  // an X server that lets this user in
    std::function<bool()>
        waylandAnswers;  // Qt's Wayland plugin installed and a compositor answering
};

// The platform plugins Qt tries in turn, by name without options: QT_QPA_PLATFORM when set,
// otherwise Qt 6's default on Linux (Wayland first where a Wayland session is announced, then X).
std::vector<std::string> PlatformsQtTries(const DisplayEnvironment& environment);

// Whether Qt would find no display on any platform it tries, where it would abort with a plugin
// error that players cannot read. X11 and Wayland are judged by connecting; any other platform
// asked for by name (offscreen, vnc, eglfs...) is left to Qt.
bool NoDisplayFound(const DisplayEnvironment& environment, const DisplayServers& servers);

// What the command line gave Qt that overrides the environment (Qt's -platform and -display
// options); empty when not given.
struct DisplayOptions {
    std::string_view platform;
    std::string_view x11Display;
};

// The same for this process on this system; always false where windows need no display server
// (Windows, macOS).
bool NoDisplayFound(const DisplayOptions& options = {});

// The platform Qt starts on, as far as the options and the environment name it by hand (the
// options first); empty when Qt chooses.
std::string_view NamedPlatform(const DisplayOptions& options);

}  // namespace corvantis
