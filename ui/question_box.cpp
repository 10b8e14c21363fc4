/*
 * Turns a question held as data into a modal message box, and the player's click back into an
 * index. The buttons are kept in the order of the answers, so one numbering serves the answers,
 * the default, Escape and the result.
 */
#include "question_box.h"

#include <QMessageBox>
#include <QPushButton>

#include <vector>

#include "program_identity.h"
#include "sheet_widgets.h"

namespace corvantis {

int AskQuestion(QWidget* parent, const Question& question) {
    const QMessageBox::Icon icon = question.kind == QuestionKind::Warning
                                       ? QMessageBox::Warning
                                       : QMessageBox::Question;
    QMessageBox box(icon, QString::fromLatin1(kApplicationTitle), FromLayer(question.text),
                    QMessageBox::NoButton, parent);
    box.setObjectName(FromLayer(question.objectName));
    std::vector<QPushButton*> buttons;
    for (std::size_t i = 0; i < question.answers.size(); ++i) {
        const QuestionAnswer& answer = question.answers[i];
        // The escape answer takes the reject role, so the platform puts it where cancelling goes.
        const bool escape = static_cast<int>(i) == question.escapeAnswer;
        QPushButton* button = box.addButton(
            FromLayer(answer.caption), escape ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
        button->setObjectName(FromLayer(answer.objectName));
        buttons.push_back(button);
    }
    // Gives null for an index outside the answers, so with -1 as the default, for example, no
    // default button is set here.
    const auto at = [&](int index) {
        return index >= 0 && index < static_cast<int>(buttons.size())
                   ? buttons[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    if (QPushButton* button = at(question.defaultAnswer)) box.setDefaultButton(button);
    if (QPushButton* button = at(question.escapeAnswer)) box.setEscapeButton(button);
    box.exec();
    // Matched by pointer, as exec()'s own result is no index into the answers. If no listed button
    // was clicked, the escape index is returned as it stands, even when it names no answer.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return static_cast<int>(i);
    return question.escapeAnswer;
}

}  // namespace corvantis
