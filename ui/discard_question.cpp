/*
 * Builds a modal question box whose only way to a true result is the Discard button.
 */
#include "discard_question.h"

#include <QMessageBox>
#include <QPushButton>

#include "program_identity.h"
#include "unsaved_sheet.h"

namespace corvantis {

bool AskDiscardChanges(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kApplicationTitle), question,
                    QMessageBox::NoButton, parent);
    box.setObjectName("discardQuestion");
    QPushButton* discard =
        box.addButton(QString::fromUtf8(kDiscardAnswer), QMessageBox::DestructiveRole);
    discard->setObjectName("discardButton");
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // Only the wording changes; the button keeps its Cancel role.
    cancel->setText(QString::fromUtf8(kKeepEditingAnswer));
    cancel->setObjectName("cancelButton");
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // Closing the box by its frame or with Escape counts as the cancel button, so it gives false
    // and the changes are kept.
    return box.clickedButton() == discard;
}

}  // namespace corvantis
