#include "sheet_messages.h"

#include <commctrl.h>

#include <string>

#include "program_identity.h"
#include "open_operative_rules.h"
#include "replace_question_text.h"
#include "unsaved_sheet.h"
#include "wide_text.h"

namespace corvantis {

void ShowSheetWarning(HWND owner, std::string_view text) {
    MessageBoxW(owner, Widen(text).c_str(), Widen(kApplicationTitle).c_str(),
                MB_OK | MB_ICONWARNING);
}

namespace {

// A question with two answers, the first going ahead, the second ("Cancel") the default and the
// answer of Escape and the close box. True when the player chose to go ahead.
bool AskGoAheadOrCancel(HWND owner, std::string_view question, PCWSTR icon, int goAheadId,
                        std::string_view goAhead, std::string_view cancelText) {
    const std::wstring title = Widen(kApplicationTitle);
    const std::wstring content = Widen(question);
    const std::wstring ahead = Widen(goAhead);
    const std::wstring cancel = Widen(cancelText);
    const TASKDIALOG_BUTTON buttons[] = {{goAheadId, ahead.c_str()}, {IDCANCEL, cancel.c_str()}};
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof(config);
    config.hwndParent = owner;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    config.pszWindowTitle = title.c_str();
    config.pszMainIcon = icon;
    config.pszContent = content.c_str();
    config.cButtons = 2;
    config.pButtons = buttons;
    config.nDefaultButton = IDCANCEL;
    int chosen = IDCANCEL;
    if (FAILED(TaskDialogIndirect(&config, &chosen, nullptr, nullptr))) {
        // Without the task dialog: the plain box, OK standing for the first answer.
        chosen = MessageBoxW(owner, content.c_str(), title.c_str(),
                             MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONWARNING) == IDOK
                     ? goAheadId
                     : IDCANCEL;
    }
    return chosen == goAheadId;
}

}  // namespace

bool AskReplaceOperative(HWND owner, std::string_view question) {
    return AskGoAheadOrCancel(owner, question, TD_WARNING_ICON, kReplaceAnswerId, kReplaceAnswer,
                              kCancelAnswer);
}

bool AskSwitchGameFolder(HWND owner, std::string_view question) {
    return AskGoAheadOrCancel(owner, question, TD_INFORMATION_ICON, kSwitchAnswerId,
                              kSwitchAnswer, kSwitchCancelAnswer);
}

bool AskDiscardChanges(HWND owner, std::string_view question) {
    return AskGoAheadOrCancel(owner, question, TD_WARNING_ICON, kDiscardAnswerId, kDiscardAnswer,
                              kKeepEditingAnswer);
}

}  // namespace corvantis
