#pragma once

#include <QPixmap>

#include <array>
#include <vector>

#include "embedded_art.h"

namespace corvantis {

// The portraits built into the program, in head model order, each also drawn larger for
// high-resolution screens. Each picture is decoded the first time it is asked for and kept, so
// start-up pays for one portrait rather than all of them, and a screen at 100 % never for a
// larger one.
class PortraitSet {
public:
    PortraitSet();

    // How many portraits there are: the numbered pictures from portrait_00 built into the program.
    int Count() const { return static_cast<int>(m_pictures[0].size()); }

    // Portrait `index` (0..Count()-1) for a screen of `devicePixelRatio`: the picture drawn at the
    // nearest scale, marked with that scale as its pixel ratio, so that it takes 97 x 145 of the
    // window's own units whichever it is. A null pixmap for an index outside the set.
    const QPixmap& Picture(int index, qreal devicePixelRatio = 1.0);

private:
    // One set per scale, from 1; null until first used.
    std::array<std::vector<QPixmap>, kLargestPortraitScale> m_pictures;
};

}  // namespace corvantis
