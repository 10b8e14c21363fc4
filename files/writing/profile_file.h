#pragma once

#include "sheet_values.h"
#include "text_line_writer.h"

namespace corvantis {

// Puts the nine quoted lines of the profile (ID, nationality, specialty, date of birth, height,
// weight, hair, eyes, gender) into `writer`. The file ends right after the Gender comment.
void WriteProfileFile(TextLineWriter& writer, const SheetValues& sheet, float heightCm,
                      float weightKg);

}  // namespace corvantis
