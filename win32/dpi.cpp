/*
 * Answers questions about pixel density through user32's newer functions where they exist, and
 * otherwise from the one setting of the screen's device context. Each lookup is kept in a
 * function's static, so it is made once, at first use, and a null result selects the fallback.
 */
#include "dpi.h"

namespace corvantis {

namespace {

// Windows 10's per-monitor functions, looked up at run time so that the program still starts on
// an older Windows, where the system setting applies to every monitor.
template <typename Function>
Function User32Function(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
using GetThreadDpiAwarenessContextFunction = DPI_AWARENESS_CONTEXT(WINAPI*)();
using AreDpiAwarenessContextsEqualFunction = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT,
                                                           DPI_AWARENESS_CONTEXT);

int SystemDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : kDefaultDpi;
    if (screen) ReleaseDC(nullptr, screen);
    // Never zero, since SystemMetricForDpi divides by it.
    return dpi > 0 ? dpi : kDefaultDpi;
}

}  // namespace

int WindowDpi(HWND window) {
    static const auto getDpiForWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    if (getDpiForWindow && window) {
        // Zero means the handle is not a valid window; the system's setting then stands in.
        const UINT dpi = getDpiForWindow(window);
        if (dpi > 0) return static_cast<int>(dpi);
    }
    return SystemDpi();
}

int ScaleForDpi(int value, int dpi) {
    // MulDiv keeps the product in 64 bits, so it cannot overflow on the way. 10 at 120 dpi is 12.5
    // and gives 13; -10 gives -13.
    return MulDiv(value, dpi, kDefaultDpi);
}

int SystemMetricForDpi(int index, int dpi) {
    static const auto getSystemMetricsForDpi =
        User32Function<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
    if (getSystemMetricsForDpi) return getSystemMetricsForDpi(index, static_cast<UINT>(dpi));
    // GetSystemMetrics answers at the system's setting, so that is the divisor, not 96: 40 pixels
    // at 120 become 32 at 96.
    return MulDiv(GetSystemMetrics(index), dpi, SystemDpi());
}

bool IsPerMonitorDpiAware() {
    static const auto threadContext =
        User32Function<GetThreadDpiAwarenessContextFunction>("GetThreadDpiAwarenessContext");
    static const auto contextsEqual =
        User32Function<AreDpiAwarenessContextsEqualFunction>("AreDpiAwarenessContextsEqual");
    if (!threadContext || !contextsEqual) return false;
    const DPI_AWARENESS_CONTEXT context = threadContext();
    // Contexts are opaque handles that == cannot compare reliably, and the two per-monitor
    // versions count as different, so both are tried.
    return contextsEqual(context, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) ||
           contextsEqual(context, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
}

}  // namespace corvantis
