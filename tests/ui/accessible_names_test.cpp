#include "accessible_names.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

#include "about_box.h"
#include "character_created_dialog.h"
#include "sheet_window_fixture.h"

namespace corvantis {
namespace {

// The sheet as a screen reader finds it: one starts listening once the sheet is up (on the
// offscreen platform Qt's own state stays "not listening"; the program's names follow Qt's
// announcement that one is).
class AccessibleNames : public testing::SheetWindowTest {
protected:
    void SetUp() override {
        testing::SheetWindowTest::SetUp();
        QAccessible::setActive(true);
    }
    void TearDown() override {
        QAccessible::setActive(false);
        testing::SheetWindowTest::TearDown();
    }
};

using NoReader = testing::SheetWindowTest;

// Naming makes Qt build each control's reader interface, so the sheet names nothing until a
// reader listens, and then everything.
TEST_F(NoReader, TheSheetIsNamedOnlyOnceAReaderListens) {
    auto* field = m_window->findChild<QLineEdit*>("fname");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->accessibleName(), "");
    QAccessible::setActive(true);
    EXPECT_EQ(field->accessibleName(), "First name");
    EXPECT_EQ(field->accessibleDescription(), "Name (first, last)");
    QAccessible::setActive(false);
}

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

// Each field is read by its own name, with the heading it stands under as its description: no
// label names a field, since a reader would speak the label in place of the field's name.
TEST_F(AccessibleNames, EveryControlOfTheSheetHasAName) {
    const struct {
        const char* object;
        const char* name;
        const char* description;
    } expected[] = {
        {"fname", "First name", "Name (first, last)"},
        {"lname", "Last name", "Name (first, last)"},
        {"ComboBox1", "Nationality", "Nationality"},
        {"RadioButton1", "Male", ""},
        {"RadioButton2", "Female", ""},
        {"mid1", "Military ID, first part", "Military ID"},
        {"mid2", "Military ID, second part", "Military ID"},
        {"Image1", "Portrait 1 of 31", ""},
        {"UpDown1", "Portrait", ""},
        {"previousArrow", "Previous portrait", ""},
        {"nextArrow", "Next portrait", ""},
        {"hair", "Hair colour", "Hair"},
        {"eyes", "Eye colour", "Eyes"},
        {"ComboBox4", "Specialty", "Specialty"},
        {"history", "Character history", "Character History"},
        {"aggr", "Aggression", "340 points left"},
        {"lead", "Leadership", "340 points left"},
        {"self", "Self-Control", "340 points left"},
        {"stam", "Stamina", "340 points left"},
        {"snip", "Sniper", "340 points left"},
        {"demo", "Demolitions", "340 points left"},
        {"elec", "Electronics", "340 points left"},
        {"assa", "Assault", "340 points left"},
        {"gren", "Grenades", "340 points left"},
        {"stea", "Stealth", "340 points left"},
        {"spr", "Skill Points Remaining: 340", ""},
        {"height", "Height in feet", "Height (ft)"},
        {"weight", "Weight in pounds", "Weight (lbs)"},
        {"ComboBox2", "Month of birth", "Date of Birth"},
        {"ComboBox3", "Day of birth", "Date of Birth"},
        {"year", "Year of birth, after 19", "Date of Birth"},
        {"Button1", "Create Character", ""},
    };
    for (const auto& row : expected) {
        SCOPED_TRACE(row.object);
        auto* widget = Find<QWidget>(row.object);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(SpokenName(widget), row.name);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        EXPECT_EQ(face->text(QAccessible::Description), row.description);
        EXPECT_TRUE(face->relations(QAccessible::Label).isEmpty());
        // A list's text field is read as the list's value: named, an empty list would be read
        // as if it held its own name.
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            EXPECT_EQ(SpokenName(combo->lineEdit()), "");
            // The list it drops down is read under its name.
            EXPECT_EQ(SpokenName(combo->view()), row.name);
        }
    }
    // And nothing that takes input was missed, the history's hidden scroll bars included.
    for (QWidget* widget : m_window->findChildren<QWidget*>()) {
        if (!IsControl(widget) || qobject_cast<QComboBox*>(widget->parentWidget()) ||
            widget->parentWidget() == static_cast<QWidget*>(m_window->menuBar()))
            continue;
        if (!widget->isVisible() && !qobject_cast<QScrollBar*>(widget)) continue;
        EXPECT_FALSE(SpokenName(widget).isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
    auto* history = Find<QPlainTextEdit>("history");
    EXPECT_EQ(SpokenName(history->verticalScrollBar()), "Character history, vertical");
    EXPECT_EQ(SpokenName(history->horizontalScrollBar()), "Character history, horizontal");
}

// Decoration, and the texts a reader hears with a control anyway, are there but neither shown
// nor visible to a reader.
TEST_F(AccessibleNames, DecorationIsKeptOutOfTheReadersWay) {
    for (const char* name : {"Label36", "Label29", "Label5", "Label_aggr", "Label7"}) {
        SCOPED_TRACE(name);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Find<QLabel>(name));
        ASSERT_NE(face, nullptr);
        EXPECT_TRUE(face->state().invisible);
    }
    for (const char* name : {"Label1", "Label28", "spr"})
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(Find<QLabel>(name))->state().invisible)
            << name;
}

// The portrait chooser is a spin button whose value, read as text, tells the portrait shown.
TEST_F(AccessibleNames, ThePortraitChooserReadsThePortraitShown) {
    QAccessibleInterface* chooser = QAccessible::queryAccessibleInterface(Find<QWidget>("UpDown1"));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->role(), QAccessible::SpinBox);
    auto spoken = [&] {
        QAccessibleTextInterface* text = chooser->textInterface();
        return text ? text->text(0, text->characterCount()) : QStringLiteral("(no text)");
    };
    EXPECT_EQ(spoken(), "1 of 31");
    EXPECT_EQ(SpokenValue(Find<QWidget>("UpDown1")), 1);
    QTest::mouseClick(Find<QToolButton>("previousArrow"), Qt::LeftButton);
    EXPECT_EQ(spoken(), "31 of 31");
    EXPECT_EQ(SpokenValue(Find<QWidget>("UpDown1")), 31);
    EXPECT_EQ(chooser->text(QAccessible::Value), "31 of 31");
}

// A field's whole text is one run of attributes, so that a reader reading it by runs reads it all.
TEST_F(AccessibleNames, FieldsAreReadWhole) {
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(Find<QLineEdit>("mid1"))->textInterface();
    ASSERT_NE(text, nullptr);
    int start = -1;
    int end = -1;
    text->attributes(3, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 7);
    EXPECT_EQ(text->text(0, text->characterCount()), "RCT0000");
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
    // The bars that did not move tell the points left when they get the focus.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Find<QWidget>("stea"))
                  ->text(QAccessible::Description),
              "0 points left");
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
