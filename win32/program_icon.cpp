#include "program_icon.h"

#include <commctrl.h>

#include "dpi.h"
#include "resource_ids.h"

namespace corvantis {

namespace {

using LoadIconWithScaleDownFunction = HRESULT(WINAPI*)(HINSTANCE, PCWSTR, int, int, HICON*);

// Common controls 6 (Vista on) scale the next larger picture down smoothly; MinGW's import
// library lacks the function, so it is looked up in the version the manifest loaded.
LoadIconWithScaleDownFunction SmoothIconLoader() {
    const HMODULE controls = GetModuleHandleW(L"comctl32.dll");
    if (!controls) return nullptr;
    return reinterpret_cast<LoadIconWithScaleDownFunction>(
        reinterpret_cast<void*>(GetProcAddress(controls, "LoadIconWithScaleDown")));
}

}  // namespace

HICON LoadProgramIcon(HINSTANCE instance, int size) {
    static const LoadIconWithScaleDownFunction loadSmoothly = SmoothIconLoader();
    HICON icon = nullptr;
    if (loadSmoothly &&
        SUCCEEDED(loadSmoothly(instance, TEXT(CC_PROGRAM_ICON_NAME), size, size, &icon))) {
        return icon;
    }
    return static_cast<HICON>(
        LoadImageW(instance, TEXT(CC_PROGRAM_ICON_NAME), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

void SetWindowIcons(HWND window, HINSTANCE instance, int dpi) {
    const struct {
        WPARAM kind;
        int metric;
    } icons[] = {{ICON_SMALL, SM_CXSMICON}, {ICON_BIG, SM_CXICON}};
    for (const auto& icon : icons) {
        const HICON picture = LoadProgramIcon(instance, SystemMetricForDpi(icon.metric, dpi));
        if (!picture) continue;
        const auto old = reinterpret_cast<HICON>(
            SendMessageW(window, WM_SETICON, icon.kind, reinterpret_cast<LPARAM>(picture)));
        if (old && old != picture) DestroyIcon(old);
    }
}

}  // namespace corvantis
