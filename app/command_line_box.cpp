/*
 * Decides whether command line texts go to a message box, and rewrites line ends for printing.
 */
#include "command_line_box.h"

namespace corvantis {

bool ShowsCommandLineTextInBox(bool streamsRead, bool displayFound, std::string_view platform) {
    // Options after a colon are cut off: "minimal:x" counts as "minimal".
    const std::string_view name = platform.substr(0, platform.find(':'));
    return !streamsRead && displayFound && name != "offscreen" && name != "minimal";
}

std::string WithLineEnds(std::string_view text, std::string_view lineEnd) {
    std::string printed;
    printed.reserve(text.size());
    for (const char c : text) {
        // With "\r\n" as `lineEnd`, "a\r\nb" stays as it is instead of becoming "a\r\r\nb".
        if (c == '\n' && (printed.empty() || printed.back() != '\r'))
            printed += lineEnd;
        else
            printed += c;
    }
    return printed;
}

}  // namespace corvantis
