#include "program_icon.h"

#include <QPixmap>

#include "embedded_art.h"

namespace corvantis {

QIcon BuiltInProgramIcon() {
    // 32 x 32 is the 16-colour picture the Windows program shows too, built in unpacked: no PNG
    // decoding at start-up. The other sizes are read only when a window asks for them.
    QIcon icon(QPixmap::fromImage(IconImage()));
    for (int size : kDesktopIconSizes) {
        if (size != 32) icon.addFile(DesktopIconResourcePath(size), QSize(size, size));
    }
    return icon;
}

QIcon ProgramIconFromTheme() {
    return QIcon::fromTheme(QString::fromLatin1(kIconThemeName), BuiltInProgramIcon());
}

QIcon ProgramIcon() {
    static const QIcon icon = ProgramIconFromTheme();
    return icon;
}

}  // namespace corvantis
