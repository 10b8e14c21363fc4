#include "program_icon.h"

#include <QPixmap>

#include "embedded_art.h"

namespace corvantis {

QIcon BuiltInProgramIcon() {
    // Every size built in unpacked: X puts them all on the window at once, and decoding seven
    // PNGs (or looking the icon up in the icon theme, which reads its whole index) cost a third of
    // the start-up. The desktop's menus and task bars take the installed theme's icon by the
    // desktop entry, not this one.
    QIcon icon;
    for (int size : kDesktopIconSizes) icon.addPixmap(QPixmap::fromImage(DesktopIconImage(size)));
    return icon;
}

QIcon ProgramIcon() {
    static const QIcon icon = BuiltInProgramIcon();
    return icon;
}

}  // namespace corvantis
