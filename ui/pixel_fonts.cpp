#include "pixel_fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace corvantis {

namespace {

// DejaVu Sans comes with every Debian desktop and has Verdana's proportions.
const QStringList& StandIns() {
    static const QStringList standIns{"DejaVu Sans", "Liberation Sans", "Arial", "sans-serif"};
    return standIns;
}

bool IsInstalled(const QString& family, const QStringList& installedFamilies) {
    for (const QString& installed : installedFamilies) {
        const qsizetype foundry = installed.indexOf(QLatin1String(" ["));
        if (QStringView(installed)
                .left(foundry < 0 ? installed.size() : foundry)
                .compare(family, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The family each window font is asked for by, worked out once. A family that is not installed
// makes the font database search fontconfig for fallbacks for every font of that family (and
// then for the stand-in too), which costs start-up time for nothing: so the installed stand-in
// is asked for by name. Where no stand-in is installed, Qt substitutes as best it can.
QString ResolvedFamily(const QString& family) {
    static QHash<QString, QString> resolved;
    const auto known = resolved.constFind(family);
    if (known != resolved.constEnd()) return *known;
    const QString standIn = InstalledStandIn(family, QFontDatabase::families());
    if (standIn.isEmpty()) QFont::insertSubstitutions(family, StandIns());
    const QString asked = standIn.isEmpty() ? family : standIn;
    resolved.insert(family, asked);
    return asked;
}

}  // namespace

QString InstalledStandIn(const QString& family, const QStringList& installedFamilies) {
    if (IsInstalled(family, installedFamilies)) return family;
    for (const QString& standIn : StandIns())
        if (IsInstalled(standIn, installedFamilies)) return standIn;
    return {};
}

QFont PixelFont(const QString& family, int pixelHeight, bool bold) {
    QFont font(ResolvedFamily(family));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace corvantis
