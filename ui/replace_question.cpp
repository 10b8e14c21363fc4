/*
 * Decides whether the caller may go on to write an operative's files. It gives true in two cases
 * only: there is nothing to ask, or the player chose Replace and the present files were then kept
 * successfully.
 */
#include "replace_question.h"

#include <QMessageBox>
#include <QPushButton>

#include <optional>
#include <string>

#include "program_identity.h"
#include "replace_question_text.h"
#include "replaced_operatives.h"

namespace corvantis {

bool MayReplaceOperative(QWidget* parent, const QString& lastName, std::string_view lastNameBytes,
                         const std::filesystem::path& gameFolder) {
    const std::optional<std::string> question =
        ReplaceOperativeQuestion(lastName.toStdString(), lastNameBytes, gameFolder);
    if (!question) return true;

    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kApplicationTitle),
                    QString::fromStdString(*question), QMessageBox::NoButton, parent);
    box.setObjectName("replaceQuestion");
    QPushButton* replace =
        box.addButton(QString::fromUtf8(kReplaceAnswer), QMessageBox::AcceptRole);
    replace->setObjectName("replaceButton");
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // A standard Cancel button keeps its reject role, and so its usual place, under the program's
    // own caption.
    cancel->setText(QString::fromUtf8(kCancelAnswer));
    cancel->setObjectName("cancelButton");
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // Compared with the Replace button itself, so Cancel, Escape and closing the box all count as
    // no.
    if (box.clickedButton() != replace) return false;

    // The operative's current files are kept before anything is replaced; if they cannot be,
    // nothing is.
    const std::string failure = KeepReplacedOperative(gameFolder, lastName.toStdString(),
                                                      lastNameBytes, LocalTimeNow());
    // An empty string means the files were kept; otherwise it is the text shown to the player.
    if (failure.empty()) return true;
    QMessageBox problem(QMessageBox::Warning, QString::fromLatin1(kApplicationTitle),
                        QString::fromStdString(failure), QMessageBox::Ok, parent);
    problem.setObjectName("sheetMessageBox");
    problem.exec();
    return false;
}

}  // namespace corvantis
