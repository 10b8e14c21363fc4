#include "portrait_set.h"

#include "layout_scale.h"

namespace corvantis {

// The set is known when the program is built. Nothing is looked up here: asking the resources
// whether each picture exists reads every picture's header, which would bring all the pictures'
// pages into memory at start-up.
PortraitSet::PortraitSet() {
    for (std::vector<QPixmap>& pictures : m_pictures)
        pictures.resize(static_cast<std::size_t>(kEmbeddedPortraitCount));
}

const QPixmap& PortraitSet::Picture(int index, qreal devicePixelRatio) {
    static const QPixmap none;
    if (index < 0 || index >= Count()) return none;
    const int scale = PictureScale(devicePixelRatio, kLargestPortraitScale);
    QPixmap& picture =
        m_pictures[static_cast<std::size_t>(scale - 1)][static_cast<std::size_t>(index)];
    if (!picture.isNull()) return picture;
    // The first portrait is shown at start-up; it is built in unpacked, so no PNG is decoded then.
    if (index == 0 && scale == 1)
        picture = QPixmap::fromImage(FirstPortraitImage());
    else
        picture.load(PortraitResourcePath(index, scale));
    picture.setDevicePixelRatio(scale);
    return picture;
}

}  // namespace corvantis
