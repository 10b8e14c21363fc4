#include "portrait_set.h"

#include "embedded_art.h"

namespace corvantis {

// The set is known when the program is built. Nothing is looked up here: asking the resources
// whether each picture exists reads every picture's header, which would bring all the pictures'
// pages into memory at start-up.
PortraitSet::PortraitSet() : m_pictures(static_cast<std::size_t>(kEmbeddedPortraitCount)) {}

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
