#include "accessible_names.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "skill_list.h"

namespace corvantis {

namespace {

void Name(QWidget* sheet, const char* objectName, const QString& name,
          const char* heading = nullptr) {
    auto* control = sheet->findChild<QWidget*>(QString::fromLatin1(objectName));
    if (control == nullptr) return;
    control->setAccessibleName(name);
    // An editable list takes the focus in its text field, which a reader announces on its own.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(name);
    if (heading == nullptr) return;
    if (auto* label = sheet->findChild<QLabel*>(QString::fromLatin1(heading)))
        label->setBuddy(control);
}

}  // namespace

void NameSheetControls(QWidget* sheet) {
    // "Name (first, last)" heads two edits; each gets its half.
    Name(sheet, "fname", QStringLiteral("First name"), "Label1");
    Name(sheet, "lname", QStringLiteral("Last name"));
    Name(sheet, "ComboBox1", QStringLiteral("Nationality"), "Label3");
    Name(sheet, "mid1", QStringLiteral("Military ID, first part"), "Label35");
    Name(sheet, "mid2", QStringLiteral("Military ID, second part"));
    Name(sheet, "UpDown1", QStringLiteral("Choose portrait"));
    Name(sheet, "previousArrow", QStringLiteral("Previous portrait"));
    Name(sheet, "nextArrow", QStringLiteral("Next portrait"));
    Name(sheet, "hair", QStringLiteral("Hair colour"), "Label32");
    Name(sheet, "eyes", QStringLiteral("Eye colour"), "Label31");
    Name(sheet, "ComboBox4", QStringLiteral("Specialty"), "Label30");
    Name(sheet, "history", QStringLiteral("Character history"), "Label2");
    Name(sheet, "height", QStringLiteral("Height in feet"), "Label33");
    Name(sheet, "weight", QStringLiteral("Weight in pounds"), "Label34");
    // "Date of Birth" heads the month, the day and the year.
    Name(sheet, "ComboBox2", QStringLiteral("Month of birth"), "Label27");
    Name(sheet, "ComboBox3", QStringLiteral("Day of birth"));
    Name(sheet, "year", QStringLiteral("Year of birth, after 19"));
    // Each bar is named by the caption beside it; its value is the skill's.
    for (int skill = 0; skill < kSkillCount; ++skill) {
        const SkillInfo& info = kSkillList[static_cast<std::size_t>(skill)];
        const QByteArray bar = QByteArray(info.name.data(), static_cast<int>(info.name.size()));
        const QByteArray caption = "Label" + QByteArray::number(7 + skill);
        Name(sheet, bar.constData(),
             QString::fromLatin1(info.caption.data(), static_cast<int>(info.caption.size())),
             caption.constData());
    }
}

void NamePortrait(QLabel* image, int picIndex, int count) {
    image->setAccessibleName(QStringLiteral("Portrait %1 of %2").arg(picIndex + 1).arg(count));
}

void NameRemainingPoints(QLabel* caption, QLabel* remaining) {
    remaining->setAccessibleName(caption->text() + ' ' + remaining->text());
}

}  // namespace corvantis
