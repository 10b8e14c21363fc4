#pragma once

#include "dialog_table.h"

namespace corvantis {

// Help > About...: the program's name, version and credits, on a fixed-size dialog frame.
const DialogTable& AboutBoxTable();

}  // namespace corvantis
