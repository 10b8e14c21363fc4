#include "program_icon.h"

#include <QPixmap>

#include "embedded_art.h"

namespace corvantis {

QIcon ProgramIconFromTheme() {
    // Built in unpacked: no PNG decoding at start-up.
    return QIcon::fromTheme(QString::fromLatin1(kIconThemeName),
                            QIcon(QPixmap::fromImage(IconImage())));
}

QIcon ProgramIcon() {
    static const QIcon icon = ProgramIconFromTheme();
    return icon;
}

}  // namespace corvantis
