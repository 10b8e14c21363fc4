#include "information_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "pixel_fonts.h"
#include "program_icon.h"

namespace corvantis {

InformationDialog::InformationDialog(QWidget* parent) : QDialog(parent) {}

namespace {

QFont FontOf(const ControlFont& font) {
    return PixelFont(QString::fromUtf8(font.family.data(), static_cast<qsizetype>(font.family.size())), font.pixelHeight, font.bold);
}

QRect RectOf(const ControlRect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

}  // namespace

void InformationDialog::BuildFromTable(const DialogTable& table) {
    setObjectName(QString::fromLatin1(table.name));
    setWindowTitle(QString::fromUtf8(table.caption));
    if (table.frame == DialogFrame::FixedDialog) {
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                       Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        setFixedSize(table.clientWidth, table.clientHeight);
    } else {
        // The controls have no layout, so they keep their places at any size and a smaller
        // window simply cuts them off.
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        resize(table.clientWidth, table.clientHeight);
    }
    if (table.showsProgramIcon) setWindowIcon(ProgramIcon());
    // Texts take the theme's colours: black on the usual light theme, readable on a dark one.
    setFont(FontOf(table.font));

    for (const DialogControl& control : table.controls) {
        QWidget* parent = this;
        if (*control.parent) parent = findChild<QWidget*>(QString::fromLatin1(control.parent));
        const QString name = QString::fromLatin1(control.name);
        QWidget* widget = nullptr;
        switch (control.kind) {
            case ControlKind::Panel: {
                // Lowered outer and raised inner bevel, one pixel each: the etched frame of a
                // Windows panel.
                auto* panel = new QFrame(parent);
                panel->setGeometry(RectOf(control.rect));
                panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
                panel->setLineWidth(1);
                panel->setMidLineWidth(0);
                panel->setFocusPolicy(Qt::NoFocus);
                widget = panel;
                break;
            }
            case ControlKind::Label:
                widget = AddLabel(parent, control.name, QString::fromStdString(control.text),
                                  RectOf(control.rect), control.wordWrap);
                break;
            case ControlKind::PushButton: {
                auto* button = new QPushButton(QString::fromStdString(control.text), parent);
                button->setGeometry(RectOf(control.rect));
                button->setDefault(control.isDefault);
                const int result = control.modalResult;
                connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
                widget = button;
                break;
            }
            default:  // the dialogs hold panels, labels and buttons only
                continue;
        }
        widget->setObjectName(name);
        if (control.hasOwnFont) widget->setFont(FontOf(control.font));
        if (control.takesFirstFocus) widget->setFocus();
    }
    // Screen readers take a dialog's texts in the order of its children: raising each in turn
    // puts them in reading order (they do not overlap, so nothing shows differently).
    for (const char* name : table.readingOrder)
        if (auto* widget = findChild<QWidget*>(QString::fromLatin1(name))) widget->raise();
}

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
