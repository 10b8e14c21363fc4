#include "enter_key_presses_button.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "modal_test_support.h"
#include "sheet_window_fixture.h"

namespace corvantis {
namespace {

using EnterKey = testing::SheetWindowTest;

// Answers every modal window that opens with `key` on its focused widget, as a player at the
// keyboard would, and remembers each window's object name and text.
class KeyboardPlayer : public QObject {
public:
    explicit KeyboardPlayer(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
        : m_key(key), m_modifiers(modifiers) {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
        m_timer.start();
    }
    struct Seen {
        QString objectName;
        QString text;
        QString focused;
    };
    std::vector<Seen> seen;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || QApplication::activeWindow() != modal)
            return;
        if (!seen.empty() && seen.back().objectName == modal->objectName() && m_last == modal)
            return;  // the key is on its way
        m_last = modal;
        QWidget* focused = QApplication::focusWidget();
        auto* box = qobject_cast<QMessageBox*>(modal);
        seen.push_back({modal->objectName(), box ? box->text() : QString(),
                        focused ? focused->objectName() : QString()});
        if (focused != nullptr) QTest::keyClick(focused, m_key, m_modifiers);
        // A window the key did not close would keep the test waiting.
        if (modal->isVisible()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(-1);
        }
        m_last = nullptr;
    }

    Qt::Key m_key;
    Qt::KeyboardModifiers m_modifiers;
    QTimer m_timer;
    QWidget* m_last = nullptr;
};

TEST_F(EnterKey, EnterOnTheFocusedCreateCharacterButtonPressesIt) {
    auto* create = Find<QPushButton>("Button1");
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Return, Qt::KeyboardModifiers(Qt::NoModifier)},
          std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
        SCOPED_TRACE(std::unique_ptr<char[]>(QTest::toString(key)).get());
        // No game folders here: the files-not-written message answers, and Enter closes it.
        Find<QLineEdit>("lname")->setText("Smith");
        KeyboardPlayer player(Qt::Key_Return);
        // The offscreen platform leaves activating the window to us once a message box closed.
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        create->setFocus(Qt::TabFocusReason);
        QTest::keyClick(create, key, modifiers);
        ASSERT_EQ(player.seen.size(), 1u);
        EXPECT_EQ(player.seen[0].objectName, "sheetMessageBox");
        EXPECT_TRUE(player.seen[0].text.startsWith("No file was written."))
            << player.seen[0].text.toStdString();
        EXPECT_FALSE(QApplication::activeModalWidget());
    }
}

TEST_F(EnterKey, AfterCharacterCreatedClosesEnterCreatesAgain) {
    MakeGameFolders();
    Find<QLineEdit>("lname")->setText("Smith");
    auto* create = Find<QPushButton>("Button1");
    create->setFocus(Qt::TabFocusReason);
    KeyboardPlayer player(Qt::Key_Return);
    QTest::keyClick(create, Qt::Key_Return);
    ASSERT_EQ(player.seen.size(), 1u);
    EXPECT_EQ(player.seen[0].objectName, "Form2");
    EXPECT_EQ(player.seen[0].focused, "Button1");  // its OK button, pressed by Enter
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == create; }));
    // The next operative, under another last name (the same one would be asked about first).
    Find<QLineEdit>("lname")->setText("Jones");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(player.seen.size(), 2u);
    EXPECT_EQ(player.seen[1].objectName, "Form2");
    // The focus comes back to the sheet once the window system has reactivated it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == create; }));
    // Enter on the same operative again meets the replace question, whose default is Cancel.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(player.seen.size(), 3u);
    EXPECT_EQ(player.seen[2].objectName, "replaceQuestion");
    EXPECT_EQ(player.seen[2].focused, "cancelButton");
}

TEST_F(EnterKey, EnterInAFieldPressesNothing) {
    KeyboardPlayer player(Qt::Key_Return);
    auto* first = Find<QLineEdit>("fname");
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(player.seen.empty());
}

TEST_F(EnterKey, EnterAndKeypadEnterPressOkInBothDialogs) {
    for (QDialog* dialog : std::initializer_list<QDialog*>{&m_aboutBox, &m_confirmation}) {
        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_Return, Qt::KeyboardModifiers(Qt::NoModifier)},
              std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
            SCOPED_TRACE(dialog->objectName().toStdString() + " " +
                         std::unique_ptr<char[]>(QTest::toString(key)).get());
            testing::WhenShown driver(*dialog, [&, key = key, modifiers = modifiers] {
                QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            });
            EXPECT_EQ(dialog->exec(), 1);
            EXPECT_TRUE(driver.Acted());
        }
    }
}

}  // namespace
}  // namespace corvantis
