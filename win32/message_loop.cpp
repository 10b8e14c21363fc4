#include "message_loop.h"

namespace corvantis {

int RunMessageLoop(HWND dialogWindow, HACCEL accelerators) {
    MSG message{};
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) return static_cast<int>(message.wParam);
        // -1 only for an invalid window handle, which this call does not pass: end as on quit.
        if (got == -1) return 0;
        if (accelerators && dialogWindow && IsWindow(dialogWindow) &&
            TranslateAcceleratorW(dialogWindow, accelerators, &message))
            continue;
        if (dialogWindow && IsWindow(dialogWindow) && IsDialogMessageW(dialogWindow, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace corvantis
