// The Windows program: the character sheet in a window on the Windows API.
#include <windows.h>

#include <objbase.h>

#include <commctrl.h>

#include "program.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    // The system's file dialogs and image decoders are COM objects used from this thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES |
                                                        ICC_UPDOWN_CLASS | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    const int exitCode = corvantis::RunProgram(instance, showCommand);
    if (SUCCEEDED(com)) CoUninitialize();
    return exitCode;
}
