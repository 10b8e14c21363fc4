#include "portrait_selection.h"

// Placeholder until the selection rule lands.
namespace corvantis {

int PortraitSelection::Step(UpDownButton, int) { return m_picIndex; }

}  // namespace corvantis
