/*
 * Drives the left and right arrow control with simulated mouse and keyboard input, and checks its
 * position against the signals it raises. Each test builds its own control and attaches signal
 * spies before acting, since a spy records only what is raised after it exists. Steps through the
 * arrows or StepBy must change the position and raise one click signal each, or do neither at a
 * limit. Navigation keys must raise a key signal and leave the position alone.
 */
#include "horizontal_up_down.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace corvantis {
namespace {

// Clicks where a player would: at the middle of the left or right half of the control.
void ClickArrow(HorizontalUpDown& upDown, bool right) {
    // At the tests' size of 97 by 25, integer division gives x = 72 for the right half, x = 24 for
    // the left, and y = 12 for both.
    const QPoint point(right ? upDown.width() * 3 / 4 : upDown.width() / 4, upDown.height() / 2);
    QWidget* arrow = upDown.childAt(point);
    // A fatal assertion in a helper returns from the helper only; the calling test runs on and
    // then fails at its own counts.
    ASSERT_NE(arrow, nullptr);
    // mouseClick expects a point in the clicked widget's own coordinates, so the point is mapped
    // from the control to the arrow.
    QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->mapFrom(&upDown, point));
}

// Takes the first argument of the i-th recorded signal. The index must be below the spy's count,
// so callers check the count or loop within it first.
UpDownButton ButtonOf(const QSignalSpy& spy, int i) {
    return spy.at(i).at(0).value<UpDownButton>();
}

TEST(HorizontalUpDown, RightArrowRaisesNextLeftArrowPrevious) {
    HorizontalUpDown upDown(-500, 500, 0);
    upDown.resize(97, 25);
    upDown.show();
    QSignalSpy clicks(&upDown, &HorizontalUpDown::Clicked);
    ClickArrow(upDown, true);
    ClickArrow(upDown, false);
    ClickArrow(upDown, false);
    ASSERT_EQ(clicks.count(), 3);
    EXPECT_EQ(ButtonOf(clicks, 0), UpDownButton::Next);
    EXPECT_EQ(ButtonOf(clicks, 1), UpDownButton::Previous);
    EXPECT_EQ(ButtonOf(clicks, 2), UpDownButton::Previous);
    // From 0 the three clicks lead to 1, 0 and -1.
    EXPECT_EQ(upDown.Position(), -1);
}

TEST(HorizontalUpDown, StopsAtItsLimitsWithoutAClick) {
    struct Case {
        int start;
        bool right;
        int expectedPosition;
        int expectedClicks;
    };
    // The limits are themselves reachable: 499 steps to 500 with one click signal, while a further
    // step from 500 gives none.
    const Case cases[] = {
        {500, true, 500, 0}, {-500, false, -500, 0}, {499, true, 500, 1}, {500, false, 499, 1}};
    for (const Case& c : cases) {
        HorizontalUpDown upDown(-500, 500, c.start);
        upDown.resize(97, 25);
        upDown.show();
        upDown.show();
        QSignalSpy clicks(&upDown, &HorizontalUpDown::Clicked);
        ClickArrow(upDown, c.right);
        EXPECT_EQ(upDown.Position(), c.expectedPosition) << "from " << c.start;
        EXPECT_EQ(clicks.count(), c.expectedClicks) << "from " << c.start;
    }
}

TEST(HorizontalUpDown, RepeatsWhileHeldOneStepAtATime) {
    HorizontalUpDown upDown(-500, 500, 0);
    upDown.resize(97, 25);
    upDown.show();
    QSignalSpy clicks(&upDown, &HorizontalUpDown::Clicked);
    QWidget* right = upDown.childAt(upDown.width() * 3 / 4, upDown.height() / 2);
    ASSERT_NE(right, nullptr);
    QTest::mousePress(right, Qt::LeftButton, {}, right->rect().center());
    // The wait runs the event loop while the button stays down. Reaching 3 takes more than the
    // single step of one press.
    QTRY_VERIFY_WITH_TIMEOUT(upDown.Position() >= 3, 5000);
    QTest::mouseRelease(right, Qt::LeftButton, {}, right->rect().center());
    // The hold may run past 3, so no fixed number is expected. Starting from 0 in steps of one,
    // position and signal count must agree.
    EXPECT_EQ(clicks.count(), upDown.Position());
    for (int i = 0; i < clicks.count(); ++i) EXPECT_EQ(ButtonOf(clicks, i), UpDownButton::Next);
}

TEST(HorizontalUpDown, IsOneTabStopWhoseArrowsTakeNoFocus) {
    HorizontalUpDown upDown(-500, 500, 0);
    EXPECT_EQ(upDown.focusPolicy(), Qt::StrongFocus);
    for (QToolButton* arrow : upDown.findChildren<QToolButton*>())
        EXPECT_EQ(arrow->focusPolicy(), Qt::NoFocus);
}

// The arrow keys step as the arrows do, with the same limits.
// The keys are the sheet's to decide (the portrait's flow): the control raises them and moves
// only as its arrows move it.
TEST(HorizontalUpDown, RaisesItsKeysForTheSheetAndStepsNothingItself) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // Empty when the key must raise no signal.
        std::optional<NavigationKey> raised;
    };
    // The keypad modifier makes no difference to an arrow key, but Control with an arrow raises
    // nothing, as does a letter.
    const Case cases[] = {
        {Qt::Key_Left, {}, NavigationKey::Left},
        {Qt::Key_Right, {}, NavigationKey::Right},
        {Qt::Key_Up, {}, NavigationKey::Up},
        {Qt::Key_Down, {}, NavigationKey::Down},
        {Qt::Key_PageUp, {}, NavigationKey::PageUp},
        {Qt::Key_PageDown, {}, NavigationKey::PageDown},
        {Qt::Key_Home, {}, NavigationKey::Home},
        {Qt::Key_End, {}, NavigationKey::End},
        {Qt::Key_Left, Qt::KeypadModifier, NavigationKey::Left},
        {Qt::Key_Right, Qt::ControlModifier, std::nullopt},
        {Qt::Key_A, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        HorizontalUpDown upDown(-500, 500, 0);
        upDown.resize(97, 25);
        upDown.show();
        upDown.activateWindow();
        upDown.setFocus();
        QSignalSpy clicks(&upDown, &HorizontalUpDown::Clicked);
        QSignalSpy keys(&upDown, &HorizontalUpDown::Key);
        QTest::keyClick(&upDown, c.key, c.modifiers);
        EXPECT_EQ(upDown.Position(), 0) << "key " << c.key;
        EXPECT_EQ(clicks.count(), 0) << "key " << c.key;
        // Fatal, because the first recorded signal is read next.
        ASSERT_EQ(keys.count(), c.raised ? 1 : 0) << "key " << c.key;
        if (c.raised) {
            EXPECT_EQ(keys.at(0).at(0).value<NavigationKey>(), *c.raised);
        }
    }
}

// StepBy is a click on an arrow: it stops at the limits and then raises nothing.
TEST(HorizontalUpDown, StepsByItsArrowsWithinTheLimits) {
    struct Case {
        int start;
        int step;
        int expectedPosition;
        int expectedClicks;
    };
    const Case cases[] = {{0, 1, 1, 1},       {0, -1, -1, 1},       {500, 1, 500, 0},
                          {-500, -1, -500, 0}, {500, -1, 499, 1}, {-500, 1, -499, 1}};
    for (const Case& c : cases) {
        HorizontalUpDown upDown(-500, 500, c.start);
        QSignalSpy clicks(&upDown, &HorizontalUpDown::Clicked);
        upDown.StepBy(c.step);
        EXPECT_EQ(upDown.Position(), c.expectedPosition) << "from " << c.start;
        ASSERT_EQ(clicks.count(), c.expectedClicks) << "from " << c.start;
        if (c.expectedClicks == 1) {
            // The sign of the step picks the expected button, so -1 from 500 must report Previous
            // and end at 499.
            EXPECT_EQ(ButtonOf(clicks, 0), c.step > 0 ? UpDownButton::Next : UpDownButton::Previous);
        }
    }
}

}  // namespace
}  // namespace corvantis
