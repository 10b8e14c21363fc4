#pragma once

namespace corvantis {

// Which arrow of the portrait up-down control moved it: next when its position rose.
enum class UpDownButton { Next = 0, Previous = 1 };

// The chosen portrait, which also picks the operative's head model in the actor file. Steps wrap
// around the portrait set; the set's size is passed at every step rather than stored.
class PortraitSelection {
public:
    int picIndex() const { return m_picIndex; }

    // Steps to the next or previous portrait of a set of `count` (> 0) and returns the new index.
    int Step(UpDownButton button, int count);

private:
    int m_picIndex = 0;
};

}  // namespace corvantis
