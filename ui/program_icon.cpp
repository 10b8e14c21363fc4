#include "program_icon.h"

#include <QPixmap>

#include "embedded_art.h"

namespace corvantis {

QIcon ProgramIcon() {
    // Built in unpacked: no PNG decoding at start-up.
    static const QIcon icon(QPixmap::fromImage(IconImage()));
    return icon;
}

}  // namespace corvantis
