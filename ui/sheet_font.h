#pragma once

#include <QFont>

namespace corvantis {

// The sheet's typeface at a character height in pixels. Verdana where it is installed; elsewhere
// the nearest sans-serif, chosen the same way on every run so the layout does not drift.
QFont SheetFont(int pixelHeight, bool bold = false);

}  // namespace corvantis
