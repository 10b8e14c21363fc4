#pragma once

namespace corvantis {

// On X, each of the program's own windows and dialogs is given the built-in icon set as the
// window manager reads it (_NET_WM_ICON), straight from the pixels as they lie in the program,
// each time it is shown, once it has been drawn. Qt's own window icon would copy each size into
// a pixmap, convert it back and copy it again: a megabyte and a fair share of the start-up, for
// a property the window manager reads once. A window given an icon of its own keeps Qt's
// handling of it. Returns false, and does nothing, on any other platform.
bool ShowProgramIconOnXWindows();

}  // namespace corvantis
