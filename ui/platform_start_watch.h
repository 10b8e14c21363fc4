#pragma once

namespace corvantis {

// Watches Qt connect to the display while the application object is made: Qt's own connection is
// the display check. Where Qt finds no display (it then ends the program with a fatal message of
// its own), the program prints its one line instead and ends with exit code 1. What Qt and the
// display libraries would print meanwhile is held back, and written once the application object
// stands, so a start that works prints what it always did. One watch at a time, on the thread
// that makes the application object.
class PlatformStartWatch {
public:
    PlatformStartWatch();
    ~PlatformStartWatch();
    PlatformStartWatch(const PlatformStartWatch&) = delete;
    PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;
};

}  // namespace corvantis
