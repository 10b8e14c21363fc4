#pragma once

#include <string_view>

#include "head_model.h"
#include "sheet_values.h"
#include "text_line_writer.h"

namespace corvantis {

// The flag bitmap the game shows for a nationality; the game ships Australia's flag under its own
// spelling. Texts are compared byte for byte: case and spaces count.
std::string FlagFileName(std::string_view nationality);

// Puts the 29 lines of the actor file (the game's definition of the operative) into `writer`.
// Lines 1 to 28 end with CR LF; the file ends right after the last comment.
void WriteActorFile(TextLineWriter& writer, const SheetValues& sheet, const HeadModel& head);

}  // namespace corvantis
