#include "pixel_fonts.h"

#include <QStringList>

namespace corvantis {

namespace {

void InstallSubstitutesOnce() {
    // Without a substitution Qt asks fontconfig for its best match, which differs between machines
    // and font packages; DejaVu Sans comes with every Debian desktop and has Verdana's proportions.
    static const bool installed = [] {
        const QStringList standIns{"DejaVu Sans", "Liberation Sans", "Arial", "sans-serif"};
        for (const char* family : {"MS Sans Serif", "Verdana"}) {
            QFont::insertSubstitutions(QString::fromLatin1(family), standIns);
        }
        return true;
    }();
    (void)installed;
}

}  // namespace

QFont PixelFont(const QString& family, int pixelHeight, bool bold) {
    InstallSubstitutesOnce();
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace corvantis
