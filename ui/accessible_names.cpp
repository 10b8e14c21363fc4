#include "accessible_names.h"

#include <QAccessible>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "sheet_controls.h"

namespace corvantis {

namespace {

void Name(QWidget* sheet, const std::string& objectName, const std::string& spokenName,
          const std::string& heading = {}) {
    auto* control = sheet->findChild<QWidget*>(QString::fromStdString(objectName));
    if (control == nullptr) return;
    const QString name = QString::fromStdString(spokenName);
    control->setAccessibleName(name);
    // An editable list takes the focus in its text field, which a reader announces on its own.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(name);
    if (heading.empty()) return;
    if (auto* label = sheet->findChild<QLabel*>(QString::fromStdString(heading)))
        label->setBuddy(control);
}

}  // namespace

void NameSheetControls(QWidget* sheet) {
    for (const SheetControl& control : SheetControls()) {
        if (control.accessibleName.empty()) continue;
        Name(sheet, control.objectName, control.accessibleName, control.heading);
    }
    Name(sheet, std::string(kPreviousPortraitArrow), std::string(kPreviousPortraitName));
    Name(sheet, std::string(kNextPortraitArrow), std::string(kNextPortraitName));
}

void NamePortrait(QLabel* image, int picIndex, int count) {
    image->setAccessibleName(QString::fromStdString(PortraitAccessibleName(picIndex, count)));
}

void NameRemainingPoints(QLabel* caption, QLabel* remaining) {
    remaining->setAccessibleName(QString::fromStdString(RemainingPointsAccessibleName(
        caption->text().toStdString(), remaining->text().toStdString())));
}

void AnnounceSkillPoints(QWidget* bar, const std::string& remaining, bool stoppedAtLimit) {
    const QString text = QString::fromStdString(SkillPointsAnnouncement(remaining, stoppedAtLimit));
    if (bar->accessibleDescription() == text) return;
    bar->setAccessibleDescription(text);
    QAccessibleEvent event(bar, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace corvantis
