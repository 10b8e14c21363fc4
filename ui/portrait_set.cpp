#include "portrait_set.h"

#include <QFile>

#include "embedded_art.h"

namespace corvantis {

PortraitSet::PortraitSet() {
    // Only the names are looked at here; decoding waits until a portrait is shown.
    int count = 0;
    while (QFile::exists(PortraitResourcePath(count))) ++count;
    m_pictures.resize(static_cast<std::size_t>(count));
}

const QPixmap& PortraitSet::Picture(int index) {
    static const QPixmap none;
    if (index < 0 || index >= Count()) return none;
    QPixmap& picture = m_pictures[static_cast<std::size_t>(index)];
    if (!picture.isNull()) return picture;
    // The first portrait is shown at start-up; it is built in unpacked, so no PNG is decoded then.
    if (index == 0)
        picture = QPixmap::fromImage(FirstPortraitImage());
    else
        picture.load(PortraitResourcePath(index));
    return picture;
}

}  // namespace corvantis
