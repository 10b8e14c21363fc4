#pragma once

namespace corvantis {

// The one line the program prints when it finds no display to show its window on.
inline constexpr const char* kNoDisplayMessage =
    "corvantis-character-creator: no display found; start it from a desktop session, or under "
    "xvfb-run (xvfb-run -a corvantis-character-creator).";

}  // namespace corvantis
