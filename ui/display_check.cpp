#include "display_check.h"

#include <QtGlobal>

#include <cstdlib>

namespace corvantis {

bool NoDisplayFound(const DisplayEnvironment& environment) {
    // QT_QPA_PLATFORM may carry options after a colon ("xcb:foo") or a list of platforms to
    // try in turn ("wayland;xcb"); only the plain default and plain xcb are judged.
    const std::string_view platform =
        environment.platform.substr(0, environment.platform.find_first_of(":"));
    if (platform.empty())
        return environment.x11Display.empty() && environment.waylandDisplay.empty();
    if (platform == "xcb") return environment.x11Display.empty();
    return false;
}

bool NoDisplayFound() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    auto variable = [](const char* name) -> std::string_view {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    return NoDisplayFound(
        {variable("QT_QPA_PLATFORM"), variable("DISPLAY"), variable("WAYLAND_DISPLAY")});
#else
    return false;
#endif
}

}  // namespace corvantis
