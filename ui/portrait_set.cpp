#include "portrait_set.h"

#include <QFile>

namespace corvantis {

PortraitSet::PortraitSet() {
    // Only the names are looked at here; decoding waits until a portrait is shown.
    int count = 0;
    while (QFile::exists(ResourcePath(count))) ++count;
    m_pictures.resize(static_cast<std::size_t>(count));
}

const QPixmap& PortraitSet::Picture(int index) {
    static const QPixmap none;
    if (index < 0 || index >= Count()) return none;
    QPixmap& picture = m_pictures[static_cast<std::size_t>(index)];
    if (picture.isNull()) picture.load(ResourcePath(index));
    return picture;
}

QString PortraitSet::ResourcePath(int index) {
    return QStringLiteral(":/portraits/portrait_%1.png").arg(index, 2, 10, QLatin1Char('0'));
}

}  // namespace corvantis
