#include "sheet_messages.h"

#include <commctrl.h>

#include <string>

#include "program_identity.h"
#include "replace_question_text.h"
#include "wide_text.h"

namespace corvantis {

void ShowSheetWarning(HWND owner, std::string_view text) {
    MessageBoxW(owner, Widen(text).c_str(), Widen(kApplicationTitle).c_str(),
                MB_OK | MB_ICONWARNING);
}

bool AskReplaceOperative(HWND owner, std::string_view question) {
    const std::wstring title = Widen(kApplicationTitle);
    const std::wstring content = Widen(question);
    const std::wstring replace = Widen(kReplaceAnswer);
    const std::wstring cancel = Widen(kCancelAnswer);
    const TASKDIALOG_BUTTON buttons[] = {{kReplaceAnswerId, replace.c_str()},
                                         {IDCANCEL, cancel.c_str()}};
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof(config);
    config.hwndParent = owner;
    // Escape and the close box answer Cancel.
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    config.pszWindowTitle = title.c_str();
    config.pszMainIcon = TD_WARNING_ICON;
    config.pszContent = content.c_str();
    config.cButtons = 2;
    config.pButtons = buttons;
    config.nDefaultButton = IDCANCEL;
    int chosen = IDCANCEL;
    if (FAILED(TaskDialogIndirect(&config, &chosen, nullptr, nullptr))) {
        // Without the task dialog: the plain box, OK standing for Replace.
        chosen = MessageBoxW(owner, content.c_str(), title.c_str(),
                             MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONWARNING) == IDOK
                     ? kReplaceAnswerId
                     : IDCANCEL;
    }
    return chosen == kReplaceAnswerId;
}

}  // namespace corvantis
