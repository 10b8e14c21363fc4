#pragma once

#include <QPixmap>

#include <vector>

namespace corvantis {

// The portraits built into the program, in head model order. Each picture is decoded the first time
// it is asked for and kept, so start-up pays for one portrait rather than all of them.
class PortraitSet {
public:
    PortraitSet();

    // How many portraits there are: the numbered pictures from portrait_00 built into the program.
    int Count() const { return static_cast<int>(m_pictures.size()); }

    // Portrait `index` (0..Count()-1); a null pixmap for an index outside the set.
    const QPixmap& Picture(int index);

private:
    std::vector<QPixmap> m_pictures;  // null until first used
};

}  // namespace corvantis
