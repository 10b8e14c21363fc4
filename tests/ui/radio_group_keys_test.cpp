#include "radio_group_keys.h"

#include <QRadioButton>

#include <memory>

#include "sheet_window_fixture.h"

namespace corvantis {
namespace {

using RadioGroupKeys = testing::SheetWindowTest;

TEST_F(RadioGroupKeys, ArrowsMoveToTheNextOrPreviousButtonCheckItAndWrap) {
    auto* male = Find<QRadioButton>("RadioButton1");
    auto* female = Find<QRadioButton>("RadioButton2");
    male->setFocus(Qt::TabFocusReason);
    // The two buttons stand side by side, yet Down and Up move as Right and Left do.
    const struct {
        Qt::Key key;
        QRadioButton* lands;
    } steps[] = {
        {Qt::Key_Down, female}, {Qt::Key_Down, male},  // wraps to the first
        {Qt::Key_Up, female},                          // wraps to the last
        {Qt::Key_Left, male},   {Qt::Key_Right, female}, {Qt::Key_Up, male},
    };
    for (const auto& step : steps) {
        QRadioButton* other = step.lands == male ? female : male;
        QTest::keyClick(QApplication::focusWidget(), step.key);
        SCOPED_TRACE(std::unique_ptr<char[]>(QTest::toString(step.key)).get());
        EXPECT_EQ(QApplication::focusWidget(), step.lands);
        EXPECT_TRUE(step.lands->isChecked());
        EXPECT_FALSE(other->isChecked());
        // Only the checked button is the group's tab stop.
        EXPECT_EQ(step.lands->focusPolicy(), Qt::StrongFocus);
        EXPECT_EQ(other->focusPolicy(), Qt::ClickFocus);
    }
}

TEST_F(RadioGroupKeys, TheKeypadsArrowsMoveTooAndOtherKeysAreLeftToTheButton) {
    auto* male = Find<QRadioButton>("RadioButton1");
    auto* female = Find<QRadioButton>("RadioButton2");
    male->setFocus(Qt::TabFocusReason);
    QTest::keyClick(male, Qt::Key_Down, Qt::KeypadModifier);
    EXPECT_TRUE(female->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), female);
    // Space on the checked button keeps it checked; Tab still leaves the group, for the field
    // after it whichever button is checked.
    QTest::keyClick(female, Qt::Key_Space);
    EXPECT_TRUE(female->isChecked());
    QTest::keyClick(female, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("mid1"));
}

}  // namespace
}  // namespace corvantis
