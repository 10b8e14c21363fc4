#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvantis {

// What a biography tells about the operative.
struct BiographyFields {
    // From the heading line "<last name>, <first name>"; nothing when the heading is not that.
    std::optional<std::string> firstName;
    // The lines after the empty second line, CR LF between them; a CR LF after the last one only
    // where the file has an empty line more at its end (the line end that ends every biography
    // is not part of the history).
    std::string history;
    std::vector<std::string> warnings;  // UTF-8, each naming the file
};

// Reads the bytes of the biography of the operative called `lastName` (Windows-1252). Messages
// name the file as `shownName` (UTF-8).
BiographyFields ReadBiographyFile(std::string_view bytes, std::string_view lastName,
                                  std::string_view shownName);

}  // namespace corvantis
