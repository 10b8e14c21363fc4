#include "display_check.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>

#include "display_connection.h"

namespace corvantis {

namespace {

// "xcb:nomitshm" -> "xcb": a platform may carry options after a colon.
std::string PlatformName(std::string_view entry) {
    return std::string(entry.substr(0, entry.find(':')));
}

bool IsWaylandPlatform(std::string_view name) {
    return name.substr(0, 7) == "wayland";
}

}  // namespace

std::vector<std::string> PlatformsQtTries(const DisplayEnvironment& environment) {
    std::vector<std::string> platforms;
    if (!environment.platform.empty()) {
        // A list of platforms to try in turn: "wayland;xcb".
        std::string_view list = environment.platform;
        while (!list.empty()) {
            const std::size_t end = std::min(list.find(';'), list.size());
            if (end > 0) platforms.push_back(PlatformName(list.substr(0, end)));
            list.remove_prefix(std::min(end + 1, list.size()));
        }
        return platforms;
    }
    // Qt tries Wayland first when the session says it is one, even on GNOME, and falls back to X.
    if (!environment.waylandDisplay.empty() || environment.sessionType == "wayland")
        platforms.push_back("wayland");
    platforms.push_back("xcb");
    return platforms;
}

bool NoDisplayFound(const DisplayEnvironment& environment, const DisplayServers& servers) {
    for (const std::string& platform : PlatformsQtTries(environment)) {
        if (platform == "xcb") {
            if (servers.xAnswers()) return false;
        } else if (IsWaylandPlatform(platform)) {
            if (servers.waylandAnswers()) return false;
        } else {
            return false;  // offscreen, vnc, eglfs...: Qt's own business
        }
    }
    return true;
}

namespace {

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string_view NamedPlatform(const DisplayOptions& options) {
    return options.platform.empty() ? Variable("QT_QPA_PLATFORM") : options.platform;
}

bool NoDisplayFound(const DisplayOptions& options) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // Qt's -display names the X display the xcb plugin connects to, in place of DISPLAY.
    const std::string_view x11Display =
        options.x11Display.empty() ? Variable("DISPLAY") : options.x11Display;
    const std::string x11DisplayName(x11Display);
    return NoDisplayFound(
        {NamedPlatform(options), x11Display, Variable("WAYLAND_DISPLAY"),
         Variable("XDG_SESSION_TYPE")},
        {[&x11DisplayName] { return XServerAnswers(x11DisplayName.c_str()); },
         [] { return WaylandPlatformPluginInstalled() && WaylandCompositorAnswers(); }});
#else
    (void)options;
    return false;
#endif
}

}  // namespace corvantis
