#include "command_line_box.h"

namespace corvantis {

bool ShowsCommandLineTextInBox(bool streamsRead, bool displayFound, std::string_view platform) {
    const std::string_view name = platform.substr(0, platform.find(':'));
    return !streamsRead && displayFound && name != "offscreen" && name != "minimal";
}

}  // namespace corvantis
