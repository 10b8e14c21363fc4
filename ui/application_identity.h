#pragma once

namespace corvantis {

// Gives the running application the one identity the desktop knows the program by: the
// application name corvantis-character-creator (the window class on X11, which the desktop
// entry's StartupWMClass names), the desktop entry's id (Wayland's app id) and the window icon.
// Captions are not touched: the title bar and the message boxes keep their own texts.
void SetApplicationIdentity();

}  // namespace corvantis
