#pragma once

#include <windows.h>

namespace corvantis {

// The program icon (MAINICON) at `size` x `size` pixels: the picture of that size where the icon
// holds one, else the next larger one scaled down smoothly. The caller destroys it (DestroyIcon).
// Returns nullptr where the icon cannot be loaded.
HICON LoadProgramIcon(HINSTANCE instance, int size);

// Gives `window` the program icon in the title bar's and the task bar's sizes at `dpi`, and
// destroys the icons it replaces (those this function gave it before).
void SetWindowIcons(HWND window, HINSTANCE instance, int dpi);

}  // namespace corvantis
