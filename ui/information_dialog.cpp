#include "information_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>

namespace corvantis {

InformationDialog::InformationDialog(QWidget* parent) : QDialog(parent) {}

QLabel* InformationDialog::AddLabel(QWidget* parent, const char* name, const QString& text,
                                    const QRect& geometry, bool wordWrap) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setWordWrap(wordWrap);
    return label;
}

void InformationDialog::reject() {
    // Reached when the window is closed by the window manager; QDialog would report 0.
    done(kClosedResult);
}

void InformationDialog::setVisible(bool visible) {
    const bool wasVisible = isVisible();
    if (visible && !wasVisible) {
        m_activeBefore = QApplication::activeWindow();
        FitLabelsToTexts();
    }
    QDialog::setVisible(visible);
    // A dialog owned by no window leaves the choice of the next active window to the window
    // manager, which may pick none; the player expects to be back where the dialog came from.
    if (!visible && wasVisible && m_activeBefore && m_activeBefore->isVisible()) {
        m_activeBefore->activateWindow();
    }
}

void InformationDialog::FitLabelsToTexts() {
    if (m_labelsFitted) return;
    m_labelsFitted = true;
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;  // nothing to fit: keeps its laid-out size
        if (label->wordWrap()) {
            label->resize(label->width(), label->heightForWidth(label->width()));
        } else {
            label->adjustSize();
        }
    }
}

void InformationDialog::keyPressEvent(QKeyEvent* event) {
    // QDialog treats Escape as a cancel button; these dialogs have none.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void InformationDialog::showEvent(QShowEvent* event) {
    // QDialog centres itself at every showing unless it was moved by the program. Marking it moved
    // once it stands at its first place keeps wherever the player puts it from now on.
    QDialog::showEvent(event);
    setAttribute(Qt::WA_Moved, true);
}

}  // namespace corvantis
