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

bool NoDisplayFound() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    auto variable = [](const char* name) -> std::string_view {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    return NoDisplayFound(
        {variable("QT_QPA_PLATFORM"), variable("DISPLAY"), variable("WAYLAND_DISPLAY"),
         variable("XDG_SESSION_TYPE")},
        {XServerAnswers,
         [] { return WaylandPlatformPluginInstalled() && WaylandCompositorAnswers(); }});
#else
    return false;
#endif
}

}  // namespace corvantis
