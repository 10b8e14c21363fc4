/*
 * Runs one set of behaviour tests against both dialogs derived from InformationDialog: the result
 * codes of OK and of closing the window, the keys that press OK, and the place and size of a later
 * showing. A DialogCase supplies each dialog through a factory, and SetUp builds a new one for
 * every test. ExecWith opens it modally while WhenShown performs the test's step from a timer
 * inside the modal loop, so a step has to close the dialog itself to give a real result.
 */
#include "information_dialog.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "qt_test_printers.h"

#include "about_box.h"
#include "character_created_dialog.h"
#include "modal_test_support.h"

namespace corvantis {
namespace {

using testing::WhenShown;

// Both dialogs of the program share this behaviour; each case runs on each of them.
struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<InformationDialog>()> create;
    // Object name by which OkButton() looks the button up; it differs between the two dialogs.
    const char* okButton;
};

class InformationDialogBehaviour : public ::testing::TestWithParam<DialogCase> {
protected:
    void SetUp() override { m_dialog = GetParam().create(); }

    QPushButton* OkButton() const {
        return m_dialog->findChild<QPushButton*>(QString::fromLatin1(GetParam().okButton));
    }

    // Shows the dialog modally, runs `act` once it is up, and returns its result.
    int ExecWith(const std::function<void()>& act) {
        // Has to exist before exec(), which blocks until the dialog closes; the timer inside it is
        // what runs `act`.
        WhenShown driver(*m_dialog, act);
        const int result = m_dialog->exec();
        EXPECT_TRUE(driver.Acted());
        return result;
    }

    std::unique_ptr<InformationDialog> m_dialog;
};

TEST_P(InformationDialogBehaviour, OkButtonClickGivesResultOne) {
    EXPECT_EQ(ExecWith([this] { QTest::mouseClick(OkButton(), Qt::LeftButton); }), 1);
    EXPECT_FALSE(m_dialog->isVisible());
}

TEST_P(InformationDialogBehaviour, EnterAndSpacePressTheFocusedOkButton) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        const int result = ExecWith([this, key] {
            // A fatal assertion leaves only this lambda. WhenShown then closes the dialog with -1,
            // so the check of the result fails too.
            ASSERT_EQ(QApplication::focusWidget(), OkButton());
            QTest::keyClick(QApplication::focusWidget(), key);
        });
        EXPECT_EQ(result, 1) << "key " << key;
    }
}

TEST_P(InformationDialogBehaviour, EscapeLeavesTheDialogOpen) {
    const int result = ExecWith([this] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_TRUE(m_dialog->isVisible());
        // Ends the modal loop with 1; a dialog still open after the step would be closed with -1.
        QTest::mouseClick(OkButton(), Qt::LeftButton);
    });
    EXPECT_EQ(result, 1);
}

TEST_P(InformationDialogBehaviour, ClosingTheWindowGivesResultTwo) {
    // As the close box does: the window system asks the window to close.
    EXPECT_EQ(ExecWith([this] { m_dialog->windowHandle()->close(); }), 2);
    EXPECT_FALSE(m_dialog->isVisible());
}

TEST_P(InformationDialogBehaviour, FirstShowingIsCentredOnTheScreen) {
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QPoint centre;
    ExecWith([&] {
        centre = m_dialog->frameGeometry().center();
        QTest::mouseClick(OkButton(), Qt::LeftButton);
    });
    // Allows for rounding of the two centres, for instance one pixel off in x and one in y.
    EXPECT_LE((centre - screenCentre).manhattanLength(), 2);
}

TEST_P(InformationDialogBehaviour, ReappearsWhereAndAtTheSizeThePlayerLeftIt) {
    ExecWith([this] {
        // As the window manager does when the player drags or resizes the window; resizing
        // only takes on a resizable dialog.
        m_dialog->windowHandle()->setPosition(40, 30);
        m_dialog->windowHandle()->resize(m_dialog->size() + QSize(20, 10));
        // The window system applies the move asynchronously, so wait for it before closing, or the
        // old position would be the one left behind.
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return m_dialog->geometry().topLeft() == QPoint(40, 30); }));
        QTest::mouseClick(OkButton(), Qt::LeftButton);
    });
    // Read back from the dialog, not computed, so the test holds both for a dialog that took the
    // resize and for one of fixed size.
    const QSize leftSize = m_dialog->size();
    QRect shownAgain;
    ExecWith([&] {
        shownAgain = m_dialog->geometry();
        QTest::mouseClick(OkButton(), Qt::LeftButton);
    });
    EXPECT_EQ(shownAgain.topLeft(), QPoint(40, 30));
    EXPECT_EQ(shownAgain.size(), leftSize);
}

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const DialogCase& dialogCase, std::ostream* out) {
    *out << dialogCase.name;
}

INSTANTIATE_TEST_SUITE_P(
    BothDialogs, InformationDialogBehaviour,
    ::testing::Values(
        DialogCase{"AboutBox", [] { return std::make_unique<AboutBox>(); }, "OKButton"},
        DialogCase{"Form2", [] { return std::make_unique<CharacterCreatedDialog>(); }, "Button1"}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvantis
