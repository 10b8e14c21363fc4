#include "program_icon.h"

#include <QFile>

#include "embedded_art.h"

namespace corvantis {

QIcon ProgramIcon() {
    static const QIcon icon =
        QFile::exists(IconResourcePath()) ? QIcon(IconResourcePath()) : QIcon();
    return icon;
}

}  // namespace corvantis
