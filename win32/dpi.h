#pragma once

#include <windows.h>

namespace corvantis {

// The layout is given in pixels at 96 pixels per inch.
constexpr int kDefaultDpi = 96;

// The pixels per inch of the monitor `window` is on (per-monitor aware program), or the system's
// setting on a Windows without per-monitor DPI (before Windows 10).
int WindowDpi(HWND window);

// `value` pixels at 96 pixels per inch, at `dpi`, rounded half away from zero.
int ScaleForDpi(int value, int dpi);

// A system metric (SM_CXICON ...) at `dpi`.
int SystemMetricForDpi(int index, int dpi);

// Whether this thread draws per monitor (the manifest's per-monitor awareness is in effect).
bool IsPerMonitorDpiAware();

}  // namespace corvantis
