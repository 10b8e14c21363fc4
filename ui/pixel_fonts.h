#pragma once

#include <QFont>
#include <QString>

namespace corvantis {

// The windows were laid out for "MS Sans Serif" and "Verdana" at fixed pixel heights. Where those
// fonts are missing (any Linux desktop), the same sans-serif stands in for both, always the same
// one, so the layout looks alike on every machine.
QFont PixelFont(const QString& family, int pixelHeight, bool bold = false);

}  // namespace corvantis
