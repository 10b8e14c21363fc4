/*
 * Shows the sheet's warnings and questions in system boxes and turns the button pressed back into
 * an answer index. AskQuestion widens the texts, gives the buttons identifiers from
 * QuestionButtonId and runs a task dialog; AnswerOfButton reverses that mapping on the result.
 * When the task dialog call fails, AskInPlainBox puts the same text in a two-button message box.
 */
#include "sheet_messages.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "program_identity.h"
#include "wide_text.h"

namespace corvantis {

void ShowSheetWarning(HWND owner, std::string_view text) {
    MessageBoxW(owner, Widen(text).c_str(), Widen(kApplicationTitle).c_str(),
                MB_OK | MB_ICONWARNING);
}

// With three answers and escape answer 1, the identifiers are 100, 2 (IDCANCEL) and 102.
int QuestionButtonId(const Question& question, int answer) {
    return answer == question.escapeAnswer ? IDCANCEL : kFirstAnswerId + answer;
}

namespace {

int AnswerOfButton(const Question& question, int id) {
    for (int answer = 0; answer < static_cast<int>(question.answers.size()); ++answer)
        if (QuestionButtonId(question, answer) == id) return answer;
    // An identifier that belongs to no answer counts as the escape answer.
    return question.escapeAnswer;
}

// The box without the task dialog: OK and Cancel only, OK standing for the first answer that
// goes ahead.
int AskInPlainBox(HWND owner, const Question& question, const std::wstring& text,
                  const std::wstring& title) {
    // Skips the escape answer: when that is 0, OK stands for answer 1, otherwise for answer 0.
    int goAhead = 0;
    while (goAhead < static_cast<int>(question.answers.size()) && goAhead == question.escapeAnswer)
        ++goAhead;
    const UINT icon = question.kind == QuestionKind::Warning ? MB_ICONWARNING : MB_ICONQUESTION;
    // A default answer that is not the one behind OK, even a third one, puts Enter on Cancel.
    const UINT defaultButton = question.defaultAnswer == goAhead ? MB_DEFBUTTON1 : MB_DEFBUTTON2;
    return MessageBoxW(owner, text.c_str(), title.c_str(), MB_OKCANCEL | defaultButton | icon) ==
                   IDOK
               ? goAhead
               : question.escapeAnswer;
}

}  // namespace

int AskQuestion(HWND owner, const Question& question) {
    const std::wstring title = Widen(kApplicationTitle);
    const std::wstring text = Widen(question.text);
    std::vector<std::wstring> captions;
    for (const QuestionAnswer& answer : question.answers) captions.push_back(Widen(answer.caption));
    // The buttons point into the caption strings, so the captions must all be in place first: a
    // later push_back could move them and leave the pointers dangling.
    std::vector<TASKDIALOG_BUTTON> buttons;
    for (int answer = 0; answer < static_cast<int>(captions.size()); ++answer)
        buttons.push_back({QuestionButtonId(question, answer),
                           captions[static_cast<std::size_t>(answer)].c_str()});

    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof(config);
    config.hwndParent = owner;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    config.pszWindowTitle = title.c_str();
    if (question.kind == QuestionKind::Warning) {
        config.pszMainIcon = TD_WARNING_ICON;
    } else {
        // The task dialog has no question mark of its own: the system's icon.
        config.dwFlags |= TDF_USE_HICON_MAIN;
        // hMainIcon shares a union with pszMainIcon; the flag tells the dialog which to read.
        config.hMainIcon = LoadIconW(nullptr, IDI_QUESTION);
    }
    config.pszContent = text.c_str();
    config.cButtons = static_cast<UINT>(buttons.size());
    config.pButtons = buttons.data();
    config.nDefaultButton = QuestionButtonId(question, question.defaultAnswer);
    int chosen = IDCANCEL;
    if (FAILED(TaskDialogIndirect(&config, &chosen, nullptr, nullptr)))
        return AskInPlainBox(owner, question, text, title);
    return AnswerOfButton(question, chosen);
}

}  // namespace corvantis
