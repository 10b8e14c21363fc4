#include "portrait_selection.h"

namespace corvantis {

int PortraitSelection::Step(UpDownButton button, int count) {
    // Stepping back adds count - 1 rather than subtracting 1, so the remainder is never negative.
    m_picIndex += button == UpDownButton::Previous ? count - 1 : 1;
    m_picIndex %= count;
    return m_picIndex;
}

}  // namespace corvantis
