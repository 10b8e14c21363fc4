#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace corvantis {

// The windows were laid out for "MS Sans Serif" and "Verdana" at fixed pixel heights. Where those
// fonts are missing (any Linux desktop), the same sans-serif stands in for both, always the same
// one, so the layout looks alike on every machine.
QFont PixelFont(const QString& family, int pixelHeight, bool bold = false);

// The family to ask for in place of `family`, given the families installed: `family` itself
// where it is installed, otherwise the first installed of the stand-ins; empty when none of them
// is installed. Names match in any letter case, and a family listed with its foundry
// ("Arial [Monotype]") counts as the family.
QString InstalledStandIn(const QString& family, const QStringList& installedFamilies);

}  // namespace corvantis
