#pragma once

#include <string_view>

#include "text_line_writer.h"

namespace corvantis {

// Puts the biography into `writer`: "<last>, <first>", an empty line, the history with each of
// its lines ended by CR LF. The history's line breaks are CR LF pairs or lone LFs; a lone CR is
// not a line break and is written as it is.
void WriteBiographyFile(TextLineWriter& writer, std::string_view lastName,
                        std::string_view firstName, std::string_view history);

}  // namespace corvantis
