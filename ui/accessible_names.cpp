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

void AnnounceDescription(QWidget* control, const std::string& description) {
    const QString text = QString::fromStdString(description);
    if (control->accessibleDescription() == text) return;
    control->setAccessibleDescription(text);
    QAccessibleEvent event(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace corvantis
