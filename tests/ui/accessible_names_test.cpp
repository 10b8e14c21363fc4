#include "accessible_names.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolButton>

#include "about_box.h"
#include "character_created_dialog.h"
#include "sheet_window_fixture.h"

namespace corvantis {
namespace {

using AccessibleNames = testing::SheetWindowTest;

QString SpokenName(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("(no interface)");
}

int SpokenValue(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (face == nullptr || face->valueInterface() == nullptr) return -1;
    return face->valueInterface()->currentValue().toInt();
}

bool IsControl(QWidget* widget) {
    return widget->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(widget) ||
           qobject_cast<QAbstractSlider*>(widget) || qobject_cast<QLineEdit*>(widget);
}

TEST_F(AccessibleNames, EveryControlOfTheSheetHasAName) {
    const struct {
        const char* object;
        const char* name;
        const char* heading;  // the label that is its buddy, if any
    } expected[] = {
        {"fname", "First name", "Label1"},
        {"lname", "Last name", nullptr},
        {"ComboBox1", "Nationality", "Label3"},
        {"RadioButton1", "Male", nullptr},
        {"RadioButton2", "Female", nullptr},
        {"mid1", "Military ID, first part", "Label35"},
        {"mid2", "Military ID, second part", nullptr},
        {"Image1", "Portrait 1 of 31", nullptr},
        {"previousArrow", "Previous portrait", nullptr},
        {"nextArrow", "Next portrait", nullptr},
        {"hair", "Hair colour", "Label32"},
        {"eyes", "Eye colour", "Label31"},
        {"ComboBox4", "Specialty", "Label30"},
        {"history", "Character history", "Label2"},
        {"aggr", "Aggression", "Label7"},
        {"lead", "Leadership", "Label8"},
        {"self", "Self-Control", "Label9"},
        {"stam", "Stamina", "Label10"},
        {"snip", "Sniper", "Label11"},
        {"demo", "Demolitions", "Label12"},
        {"elec", "Electronics", "Label13"},
        {"assa", "Assault", "Label14"},
        {"gren", "Grenades", "Label15"},
        {"stea", "Stealth", "Label16"},
        {"spr", "Skill Points Remaining: 340", nullptr},
        {"height", "Height in feet", "Label33"},
        {"weight", "Weight in pounds", "Label34"},
        {"ComboBox2", "Month of birth", "Label27"},
        {"ComboBox3", "Day of birth", nullptr},
        {"year", "Year of birth, after 19", nullptr},
        {"Button1", "Create Character", nullptr},
    };
    for (const auto& row : expected) {
        SCOPED_TRACE(row.object);
        auto* widget = Find<QWidget>(row.object);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(SpokenName(widget), row.name);
        // An editable list is typed into through its text field, which speaks the same name.
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            EXPECT_EQ(SpokenName(combo->lineEdit()), row.name);
        }
        if (row.heading != nullptr) {
            EXPECT_EQ(Find<QLabel>(row.heading)->buddy(), widget);
            // Readers also learn which label names the field.
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            bool labelled = false;
            for (const auto& [other, relation] : face->relations(QAccessible::Label))
                labelled = labelled || other->object() == Find<QLabel>(row.heading);
            EXPECT_TRUE(labelled);
        }
    }
    // And nothing that takes input was missed.
    for (QWidget* widget : m_window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !IsControl(widget) ||
            widget->parentWidget() == static_cast<QWidget*>(m_window->menuBar()))
            continue;
        EXPECT_FALSE(SpokenName(widget).isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
}

TEST_F(AccessibleNames, BarsSpeakTheirValuesAndTheNamesFollowTheSheet) {
    auto* bar = Find<QWidget>("aggr");
    EXPECT_EQ(SpokenValue(bar), 50);
    bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bar, Qt::Key_PageDown);
    EXPECT_EQ(SpokenValue(bar), 60);
    EXPECT_EQ(SpokenName(Find<QLabel>("spr")), "Skill Points Remaining: 330");

    auto* next = Find<QToolButton>("nextArrow");
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(SpokenName(Find<QLabel>("Image1")), "Portrait 3 of 31");
    QTest::mouseClick(Find<QToolButton>("previousArrow"), Qt::LeftButton);
    QTest::mouseClick(Find<QToolButton>("previousArrow"), Qt::LeftButton);
    QTest::mouseClick(Find<QToolButton>("previousArrow"), Qt::LeftButton);
    EXPECT_EQ(SpokenName(Find<QLabel>("Image1")), "Portrait 31 of 31");
}

TEST_F(AccessibleNames, TheSexPairIsAGroupNamedSex) {
    QAccessibleInterface* male =
        QAccessible::queryAccessibleInterface(Find<QWidget>("RadioButton1"));
    ASSERT_NE(male, nullptr);
    QAccessibleInterface* group = male->parent();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    EXPECT_EQ(group->text(QAccessible::Name), "Sex");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Find<QWidget>("RadioButton2"))->parent(),
              group);
}

// A moved bar tells the points left, and says when the budget stopped it.
TEST_F(AccessibleNames, MovingASkillBarAnnouncesThePointsLeft) {
    auto* bar = Find<QWidget>("aggr");
    auto description = [&] {
        return QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Description);
    };
    bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bar, Qt::Key_PageDown);
    EXPECT_EQ(description(), "330 points left");
    for (int i = 0; i < 3; ++i) QTest::keyClick(bar, Qt::Key_PageDown);
    EXPECT_EQ(description(), "300 points left");
    // The other bars take the rest, then one is stopped at what is left.
    for (const char* name : {"lead", "self", "stam", "snip", "demo", "elec", "assa"}) {
        auto* other = Find<QWidget>(name);
        other->setFocus(Qt::TabFocusReason);
        QTest::keyClick(other, Qt::Key_End);
    }
    auto* stopped = Find<QWidget>("assa");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(stopped)->text(QAccessible::Description),
              "Stopped at the limit: 0 points left");
}

TEST(AccessibleNamesOfDialogs, TheirButtonsAreNamed) {
    AboutBox about;
    CharacterCreatedDialog created;
    for (QDialog* dialog : std::initializer_list<QDialog*>{&about, &created}) {
        for (QWidget* widget : dialog->findChildren<QWidget*>()) {
            if (!IsControl(widget)) continue;
            EXPECT_FALSE(SpokenName(widget).isEmpty())
                << dialog->objectName().toStdString() << " " << widget->objectName().toStdString();
        }
        EXPECT_EQ(SpokenName(dialog), dialog->windowTitle());
    }
}

}  // namespace
}  // namespace corvantis
