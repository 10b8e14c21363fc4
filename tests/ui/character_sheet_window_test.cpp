/*
 * Drives the character sheet window as a player would, with synthetic clicks, drags and keys, and
 * checks the labels, dialogs and written files that result. The shared fixture moves the process
 * into a temporary game folder and gives each test a new window, so a test that expects files
 * first makes the folders they go to. Modal dialogs block the call that opened them, so a
 * timer-driven helper must already be alive when a click may raise one; it answers from inside the
 * dialog's own event loop and keeps a record to check afterwards. Bar drags are worked out from
 * the style's current layout, not from fixed pixels. The skill checks rest on one sum: remaining
 * points plus the ten skills make 840.
 */
#include "character_sheet_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "embedded_art.h"
#include "horizontal_up_down.h"
#include "layout_scale.h"
#include "skill_list.h"

namespace corvantis {
namespace {

// Object names of the ten skill bars, indexed like kSkillList: the first test pairs entry n with
// caption n. The value label of a bar is "Label_" plus its name, so "aggr" goes with "Label_aggr".
// The order also decides which skill a bare index means in the tests below, such as 0 for
// Aggression and 9 for Stealth.
const char* const kSkillNames[] = {"aggr", "lead", "self", "stam", "snip",
                                   "demo", "elec", "assa", "gren", "stea"};

// A modal dialog or message box that appeared while the test ran, and what it said.
struct ShownDialog {
    // The tests tell dialogs apart by this name: "Form2" is the fixture's confirmation,
    // "replaceQuestion" the question before overwriting.
    QString objectName;
    QString title;
    // Filled for message boxes; a plain QDialog leaves it empty and the icon at NoIcon.
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Closes every modal dialog as soon as it shows, as a player pressing OK would, and remembers it.
// Asked whether to replace an operative, it answers Replace.
class ModalCloser {
public:
    // The timer fires inside the nested event loop that a modal dialog runs, which is what lets a
    // blocked click return. The closer must therefore exist before the click, and a dialog raised
    // after its scope ends is not answered by it.
    ModalCloser() {
        m_timer.setInterval(10);
        // The lambda holds `this`. The connection ends with the timer, which is a member, so the
        // callback cannot outlive the closer.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Ticks with no modal widget, or with one not on screen yet, do nothing; a later tick
            // tries again.
            if (!dialog || !dialog->isVisible()) return;
            ShownDialog shown{dialog->objectName(), dialog->windowTitle(), {}, QMessageBox::NoIcon};
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                shown.text = box->text();
                shown.icon = box->icon();
            }
            // Recorded before the dialog is answered, so an entry exists by the time the blocked
            // call returns to the test. Entries stand in the order the dialogs appeared.
            m_shown.push_back(shown);
            // The replace question is answered through its own button, so the sheet sees the same
            // click a player would make. Dialogs without that button are simply accepted.
            if (auto* replace = dialog->findChild<QPushButton*>("replaceButton"))
                replace->click();
            else
                dialog->accept();
        });
        m_timer.start();
    }
    // The list covers the closer's whole life. A test that creates twice under one closer counts
    // both rounds: one confirmation, then a question and a confirmation, gives 3.
    const std::vector<ShownDialog>& Shown() const { return m_shown; }

private:
    QTimer m_timer;
    std::vector<ShownDialog> m_shown;
};

class CharacterSheet : public ::testing::Test {
protected:
    // The working directory changes before the window is made, since the files are expected below
    // the current folder. The dialogs are named and handed over before the window shows. Waiting
    // for activation matters because the key and focus checks need an active window.
    void SetUp() override {
        ASSERT_TRUE(m_gameFolder.isValid());
        m_previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(m_gameFolder.path().toStdString());
        m_aboutBox.setObjectName("AboutBox");
        m_confirmation.setObjectName("Form2");
        m_window = std::make_unique<CharacterSheetWindow>();
        m_window->SetDialogs(&m_aboutBox, &m_confirmation);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    // The window goes first, while its game folder is still the current one. The working directory
    // is then moved back out before the fixture's destruction removes the temporary folder.
    void TearDown() override {
        m_window.reset();
        std::filesystem::current_path(m_previousFolder);
    }

    // Looks a child up by type and object name. A missing or differently typed child is recorded
    // as a test failure under the name asked for.
    template <typename T>
    T* Find(const QString& name) {
        T* child = m_window->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    QString Text(const QString& labelName) { return Find<QLabel>(labelName)->text(); }
    // `skill` must be 0 to 9, an index into kSkillNames.
    QScrollBar* Bar(int skill) { return Find<QScrollBar>(kSkillNames[skill]); }
    QString SkillLabel(int skill) { return Text(QString("Label_") + kSkillNames[skill]); }

    // SetUp leaves the game folder empty, so tests that expect files call this first. mkpath makes
    // the parents too: without biographies, data/text still exists because of the profile folder,
    // and only data/text/bios is absent.
    void MakeGameFolders(bool withBiographies = true) {
        QDir game(m_gameFolder.path());
        ASSERT_TRUE(game.mkpath("data/actor"));
        if (withBiographies) {
            ASSERT_TRUE(game.mkpath("data/text/bios/english"));
        }
        ASSERT_TRUE(game.mkpath("data/text/profile/english"));
    }
    // Read without text mode, so the CR LF line ends in the expected contents are compared byte
    // for byte. A file that cannot be opened gives "(missing)", which the tests also use to prove
    // that a file exists.
    QByteArray FileBytes(const QString& path) {
        QFile file(m_gameFolder.filePath(path));
        if (!file.open(QIODevice::ReadOnly)) return "(missing)";
        return file.readAll();
    }
    // Searches the whole tree, hidden files included, so a leftover temporary file would count as
    // well. Folders do not count, which lets it hold after MakeGameFolders.
    bool NoFileWritten() {
        return !QDirIterator(m_gameFolder.path(), QDir::Files | QDir::Hidden,
                             QDirIterator::Subdirectories)
                    .hasNext();
    }
    // The memo is looked up directly, not through Find, because not finding one is normal here and
    // must not fail the test.
    QString FieldText(const QString& name) {
        if (auto* memo = m_window->findChild<QPlainTextEdit*>(name)) return memo->toPlainText();
        return Find<QLineEdit>(name)->text();
    }

    // Replaces the whole content of a field through real key events, so length limits and change
    // handlers act as they do for a player. Typing an empty text just clears the field.
    void Type(const QString& name, const QString& text) {
        QWidget* widget = Find<QWidget>(name);
        // An editable combo box takes its text in an inner line edit, so the click and the keys go
        // there.
        if (auto* combo = qobject_cast<QComboBox*>(widget)) widget = combo->lineEdit();
        // The click gives the field the focus. Four pixels from the left edge lands in the text
        // area, and Ctrl+A then Delete removes what was there wherever the cursor fell.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        // QTest spells out ASCII only; other characters arrive as a keyboard layout sends them.
        for (QChar ch : text) {
            // Characters from 128 up are sent as a key event with an unknown key that carries the
            // character as its text, the part an edit inserts.
            if (ch.unicode() < 128)
                QTest::keyClicks(widget, QString(ch));
            else
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch),
                                    Qt::NoModifier);
        }
    }
    // Sends the keys one at a time, so each press is paid for or refunded separately, as with a
    // player's repeated presses.
    void PressKeys(int skill, Qt::Key key, int times = 1) {
        QScrollBar* bar = Bar(skill);
        bar->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < times; ++i) QTest::keyClick(bar, key);
    }
    void ClickCreateCharacter() { QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton); }
    // The up-down is made of child widgets, so the click must go to the child under the arrow, not
    // to the control itself.
    void ClickPortraitArrow(bool right, int times = 1) {
        QWidget* upDown = Find<QWidget>("UpDown1");
        // The middle of the left or right half. At the sheet's 97 x 25 that is x = 24 or x = 72,
        // with y = 12.
        const QPoint point(right ? upDown->width() * 3 / 4 : upDown->width() / 4,
                           upDown->height() / 2);
        QWidget* arrow = upDown->childAt(point);
        ASSERT_NE(arrow, nullptr);
        // The point was measured in the up-down's coordinates and is translated into those of the
        // arrow for the click.
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->mapFrom(upDown, point));
    }

    // The remaining points and the ten skills always add up to the whole budget.
    void ExpectBudgetBalanced() {
        // Starts from the remaining points and adds what the labels say, while checking that each
        // label agrees with its bar. On a new sheet this gives 340 + 10 * 50 = 840.
        int sum = Text("spr").toInt();
        for (int skill = 0; skill < kSkillCount; ++skill) {
            EXPECT_EQ(SkillLabel(skill).toInt(), Bar(skill)->value()) << kSkillNames[skill];
            sum += SkillLabel(skill).toInt();
        }
        EXPECT_EQ(sum, 840);
    }

    // Declared first and so destroyed last: members go in reverse order, and the folder is removed
    // after the window and the dialogs are gone.
    QTemporaryDir m_gameFolder;
    std::filesystem::path m_previousFolder;
    // The window is given pointers to these two dialogs. They are declared before m_window and so
    // outlive it.
    QDialog m_aboutBox;
    QDialog m_confirmation;
    std::unique_ptr<CharacterSheetWindow> m_window;
};

// Where a mouse press or drag on a bar lands, worked out as the bar's style lays it out.
struct BarGeometry {
    // Takes a snapshot of the bar's range, value and thumb position. Once the bar moves, the
    // rectangles no longer match the screen, so a new BarGeometry is needed after each change.
    explicit BarGeometry(QScrollBar* bar) : m_bar(bar) {
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        // This decides where the style puts the thumb. DragDistanceTo also measures from it.
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.upsideDown = bar->invertedAppearance();
        option.subControls = QStyle::SC_All;
    }
    QRect Rect(QStyle::SubControl part) const {
        return m_bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, m_bar);
    }
    // The x offset that moves the thumb from its place to `value`.
    int DragDistanceTo(int value) const {
        // The thumb's left edge can travel the groove's width less the thumb's own. With a range
        // of 10 to 100 and 90 free pixels, value 50 stands at 40 and value 80 at 70, so the
        // distance is 30. A lower value gives a negative distance.
        const QRect groove = Rect(QStyle::SC_ScrollBarGroove);
        const QRect thumb = Rect(QStyle::SC_ScrollBarSlider);
        const int span = groove.width() - thumb.width();
        return QStyle::sliderPositionFromValue(option.minimum, option.maximum, value, span) -
               QStyle::sliderPositionFromValue(option.minimum, option.maximum,
                                               option.sliderPosition, span);
    }

    QStyleOptionSlider option;

private:
    QScrollBar* m_bar;
};

// Clicks the middle of one part of the bar: the track beside the thumb for a page step, or an
// arrow for a single step. The place is computed at the time of the click because the track's
// parts change with the thumb.
void ClickBarPart(QScrollBar* bar, QStyle::SubControl part) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, BarGeometry(bar).Rect(part).center());
}

// Presses the thumb at its centre, moves in four steps and releases where the last move ended, so
// the release asks for no further change. A dx of 30 passes through 7, 15, 22 and 30, which makes
// the budget act on intermediate values too.
void DragThumb(QScrollBar* bar, int dx) {
    const QPoint start = BarGeometry(bar).Rect(QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, start);
    const int steps = 4;
    for (int i = 1; i <= steps; ++i) {
        // The event names no button as its cause but the left button as held down, which is how a
        // move during a drag looks. Without the held button a slider does not take it for a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(dx * i / steps, 0)),
                         bar->mapToGlobal(QPointF(start + QPoint(dx * i / steps, 0))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, start + QPoint(dx, 0));
}

// Checks the sheet before any input, the state from which the other tests count: 340 points left,
// every skill at 50 and portrait 0.
TEST_F(CharacterSheet, StartsWithTheSheetAsTheGameExpects) {
    EXPECT_EQ(m_window->objectName(), "Form1");
    EXPECT_EQ(m_window->windowTitle(), "Corvantis Character Creator");
    EXPECT_EQ(Text("spr"), "340");
    for (int skill = 0; skill < kSkillCount; ++skill) {
        EXPECT_EQ(SkillLabel(skill), "50");
        EXPECT_EQ(Bar(skill)->value(), 50);
        // Captions stand in Label7 to Label16, so skill 0 uses Label7 and skill 9 uses Label16.
        // The caption is passed with its length, so it needs no terminating null.
        EXPECT_EQ(Text(QString("Label%1").arg(7 + skill)),
                  QString::fromLatin1(kSkillList[skill].caption.data(),
                                      kSkillList[skill].caption.size()));
    }
    EXPECT_EQ(m_window->picIndex(), 0);
    EXPECT_EQ(Find<QLineEdit>("mid1")->text(), "RCT0000");
    EXPECT_EQ(Find<QLineEdit>("mid2")->text(), "A0000");
    for (const char* empty : {"fname", "lname", "hair", "eyes", "height", "weight", "year"})
        EXPECT_TRUE(Find<QLineEdit>(empty)->text().isEmpty()) << empty;
    EXPECT_TRUE(Find<QPlainTextEdit>("history")->toPlainText().isEmpty());
    EXPECT_TRUE(Find<QRadioButton>("RadioButton1")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>("RadioButton2")->isChecked());
    // The keyboard starts at the first name, so a player can type at once.
    EXPECT_EQ(Find<QWidget>("fname"), QApplication::focusWidget());

    QStringList days;
    for (int day = 1; day <= 31; ++day) days << QString::number(day);
    const struct {
        const char* name;
        QStringList items;
    } lists[] = {
        {"ComboBox1",
         {"American", "Australian", "Austrian", "Brazilian",    "British", "Canadian", "Colombian",
          "Egyptian", "French",     "German",   "Greek",        "Israeli", "Italian",  "Norwegian",
          "Other",    "Polish",     "Russian",  "South Korean", "Spanish", "Swedish"}},
        {"ComboBox2",
         {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}},
        {"ComboBox3", days},
        {"ComboBox4", {"Assault", "Demolitions", "Electronics", "Recon", "Sniper"}},
    };
    // The lists are filled but nothing is chosen: the text must be empty although entries exist.
    // Comparing the whole list also fixes the order of the entries.
    for (const auto& list : lists) {
        auto* combo = Find<QComboBox>(list.name);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        EXPECT_EQ(items, list.items) << list.name;
        EXPECT_TRUE(combo->currentText().isEmpty()) << list.name;
        EXPECT_EQ(combo->maxVisibleItems(), 8) << list.name;
    }

    // The portrait shown is portrait 0, drawn at the image's top-left corner, unscaled.
    auto* image = Find<QLabel>("Image1");
    EXPECT_EQ(image->geometry(), QRect(224, 32, 97, 145));
    ASSERT_FALSE(image->pixmap().isNull());
    // Both sides are converted to one pixel format, so the comparison is about colours and not
    // about how each image happens to be stored.
    EXPECT_EQ(image->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              QImage(PortraitResourcePath(0)).convertToFormat(QImage::Format_RGB32));
}

TEST_F(CharacterSheet, ControlsStandWhereTheSheetPutsThemEvenWhenResized) {
    // Positions and sizes in the coordinates of the central widget, below the menu bar, followed
    // by the font height in pixels.
    const struct {
        const char* name;
        QRect geometry;
        int fontPixels;
    } controls[] = {
        {"fname", {16, 32, 73, 24}, 13},          {"lname", {96, 32, 105, 24}, 13},
        {"ComboBox1", {16, 88, 153, 24}, 13},     {"RadioButton1", {16, 128, 57, 17}, 15},
        {"RadioButton2", {104, 128, 81, 17}, 15}, {"mid1", {16, 184, 65, 24}, 13},
        {"mid2", {104, 184, 49, 24}, 13},         {"UpDown1", {224, 184, 97, 25}, 13},
        {"hair", {16, 248, 65, 24}, 13},          {"eyes", {112, 248, 65, 24}, 13},
        {"ComboBox4", {216, 248, 105, 24}, 13},   {"history", {16, 312, 305, 153}, 13},
        {"aggr", {392, 32, 121, 16}, 13},         {"stea", {392, 248, 121, 16}, 13},
        {"height", {360, 336, 49, 24}, 13},       {"weight", {448, 336, 49, 24}, 13},
        {"ComboBox2", {360, 392, 65, 24}, 13},    {"ComboBox3", {448, 392, 49, 24}, 13},
        {"year", {536, 392, 33, 24}, 13},         {"Button1", {360, 432, 257, 33}, 16},
    };
    const struct {
        const char* name;
        QPoint position;
        QString caption;
        int fontPixels;
    } labels[] = {
        {"Label1", {16, 8}, "Name (first, last)", 15},
        {"Label3", {16, 64}, "Nationality", 15},
        {"Label35", {16, 160}, "Military ID", 15},
        {"Label36", {88, 184}, "_", 13},
        {"Label28", {224, 8}, "Portrait", 15},
        {"Label32", {16, 224}, "Hair", 15},
        {"Label31", {112, 224}, "Eyes", 15},
        {"Label30", {216, 224}, "Specialty", 15},
        {"Label2", {16, 288}, "Character History", 15},
        {"Label4", {392, 8}, "Skills", 15},
        {"Label5", {392, 280}, "Skill Points Remaining:", 13},
        {"spr", {552, 280}, "340", 13},
        {"Label33", {360, 312}, "Height (ft)", 15},
        {"Label34", {448, 312}, "Weight (lbs)", 15},
        {"Label27", {360, 368}, "Date of Birth", 15},
        {"Label29", {512, 393}, "19", 13},
        {"Label_aggr", {360, 32}, "50", 13},
        {"Label_stea", {360, 248}, "50", 13},
        {"Label7", {528, 32}, "Aggression", 13},
        {"Label16", {528, 248}, "Stealth", 13},
    };
    // The first pass checks the window at its starting size, the second after it has grown to 900
    // x 700. The same numbers must hold, so a layout that stretched or shifted the controls would
    // fail the second pass.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& control : controls) {
            QWidget* widget = Find<QWidget>(control.name);
            // Where it stands on the sheet, whatever group it lies in.
            const QWidget* sheet = m_window->centralWidget();
            EXPECT_EQ(QRect(widget->mapTo(sheet, QPoint(0, 0)), widget->size()), control.geometry)
                << control.name;
            // The first check is the size asked for, the next the size of the font really found.
            // They differ when the system replaces the font by one without that size.
            EXPECT_EQ(widget->font().pixelSize(), control.fontPixels) << control.name;
            EXPECT_EQ(QFontInfo(widget->font()).pixelSize(), control.fontPixels) << control.name;
        }
        for (const auto& label : labels) {
            QLabel* widget = Find<QLabel>(label.name);
            EXPECT_EQ(widget->pos(), label.position) << label.name;
            EXPECT_EQ(widget->text(), label.caption) << label.name;
            EXPECT_EQ(QFontInfo(widget->font()).pixelSize(), label.fontPixels) << label.name;
            EXPECT_EQ(QFontInfo(widget->font()).styleHint(), QFont::SansSerif) << label.name;
            // The label must be at least as wide as its text needs, or the caption would be cut
            // off.
            EXPECT_GE(widget->width(), widget->sizeHint().width()) << label.name;
        }
        EXPECT_TRUE(Find<QLabel>("Label36")->font().bold());
        EXPECT_EQ(Find<QPushButton>("Button1")->text(), "Create Character");
        EXPECT_EQ(Find<QRadioButton>("RadioButton2")->text(), "Female");
        m_window->resize(900, 700);
        QApplication::processEvents();
    }
}

// The window is placed before it is made, when no platform has told its frame yet: the frame's
// corner goes where the usual frame (sizing border, title bar) would be centred.
TEST_F(CharacterSheet, FirstShowingIsCentredOnTheScreen) {
    const QRect screen = m_window->screen()->geometry();
    const QRect outer = m_window->frameGeometry();
    EXPECT_GE(outer.left(), screen.left());
    EXPECT_GE(outer.top(), screen.top());
    // One pixel either way is allowed, which covers the halving of an odd difference.
    EXPECT_NEAR(outer.left() - screen.left(), (screen.width() - kSheetWindow.outerWidth) / 2, 1);
    EXPECT_NEAR(outer.top() - screen.top(), (screen.height() - kSheetWindow.outerHeight) / 2, 1);
    // The sheet below the menu bar is the client area the layout was made for.
    EXPECT_EQ(m_window->centralWidget()->size(), QSize(633, 501));
}

TEST_F(CharacterSheet, EditsAndListsTakeAsManyCharactersAsTheGameAllows) {
    // A limit of 0 stands for no limit. Such a field must keep all 300 typed characters, while
    // lname, for example, keeps the first 29.
    const struct {
        const char* name;
        int limit;
    } limits[] = {{"mid1", 7},  {"mid2", 5},   {"height", 3}, {"weight", 3}, {"year", 2},
                  {"fname", 0}, {"lname", 29}, {"hair", 0},   {"eyes", 0}};
    // Longer than any limit of the edits and lists checked with it, the largest being the 255 of
    // the combo boxes, so each limit really cuts something off.
    const QString typed(300, 'x');
    for (const auto& field : limits) {
        Type(field.name, typed);
        const int expected = field.limit > 0 ? field.limit : 300;
        EXPECT_EQ(Find<QLineEdit>(field.name)->text(), typed.left(expected)) << field.name;
    }
    for (const char* combo : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"}) {
        Type(combo, typed);
        EXPECT_EQ(Find<QComboBox>(combo)->currentText(), typed.left(255)) << combo;
    }
    // Letters are not refused where a number is meant; what they give is the files' business.
    Type("height", "6'2");
    EXPECT_EQ(Find<QLineEdit>("height")->text(), "6'2");
    Type("history", QString(600, 'h'));
    EXPECT_EQ(Find<QPlainTextEdit>("history")->toPlainText(), QString(500, 'h'));
}

TEST_F(CharacterSheet, TheLastNameStopsWhereTheFileNamesDoSoItIsNeverRefusedForLength) {
    MakeGameFolders();
    // Each of these is one byte in the game's code page; the edit stops at 29 of them.
    const QString accented = QString::fromUtf8("\u00c9\u00e9\u00f1\u00fc\u00df\u0160\u20ac");
    // Seven characters are added at a time until there are at least 40, which gives 42. The edit
    // must keep the first 29 of them.
    QString typed;
    while (typed.size() < 40) typed += accented;
    Type("lname", typed);
    ASSERT_EQ(Find<QLineEdit>("lname")->text(), typed.left(29));
    ModalCloser closer;
    ClickCreateCharacter();
    ASSERT_EQ(closer.Shown().size(), 1u);
    // The confirmation proves that a name of the full length was accepted. If a refusal came
    // instead, its text is printed with the failure.
    EXPECT_EQ(closer.Shown()[0].objectName, "Form2") << closer.Shown()[0].text.toStdString();
    QDir actors(m_gameFolder.filePath("data/actor"));
    // One file under the full 29-character name shows that nothing was shortened or replaced on
    // the way to the file system.
    const QStringList written = actors.entryList(QDir::Files);
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written[0].toUtf8(), (typed.left(29) + ".act").toUtf8());
}

TEST_F(CharacterSheet, TypedListTextStaysAsTyped) {
    Type("ComboBox1", "american");
    // Return must neither turn the text into the list's "American" nor, for "Martian" below, add a
    // new entry, so the count stays 20.
    QTest::keyClick(Find<QComboBox>("ComboBox1")->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(Find<QComboBox>("ComboBox1")->currentText(), "american");
    Type("ComboBox1", "Au");  // no completion to "Australian" or "Austrian"
    EXPECT_EQ(Find<QComboBox>("ComboBox1")->currentText(), "Au");
    Type("ComboBox1", "Martian");
    QTest::keyClick(Find<QComboBox>("ComboBox1")->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(Find<QComboBox>("ComboBox1")->currentText(), "Martian");
    EXPECT_EQ(Find<QComboBox>("ComboBox1")->count(), 20);
    // Day and month are independent.
    Type("ComboBox2", "Feb");
    // 31 Feb is kept: neither list looks at what the other holds.
    Type("ComboBox3", "31");
    EXPECT_EQ(Find<QComboBox>("ComboBox2")->currentText(), "Feb");
    EXPECT_EQ(Find<QComboBox>("ComboBox3")->currentText(), "31");
}

TEST_F(CharacterSheet, BarsRunTheBudgetThroughClicksAndDrags) {
    // A click on the track right of Aggression's thumb.
    ClickBarPart(Bar(0), QStyle::SC_ScrollBarAddPage);
    EXPECT_EQ(SkillLabel(0), "60");
    EXPECT_EQ(Text("spr"), "330");
    ExpectBudgetBalanced();

    // Spend down to 5 remaining points, leaving Leadership, Sniper and Stealth at 50.
    for (int skill : {2, 3, 5, 6, 7}) PressKeys(skill, Qt::Key_End);
    PressKeys(0, Qt::Key_End);
    PressKeys(8, Qt::Key_PageDown, 3);
    PressKeys(8, Qt::Key_Right, 5);
    ASSERT_EQ(Text("spr"), "5");

    // Stealth dragged to 80: only 5 points can be paid, so it stops at 55, also on release.
    DragThumb(Bar(9), BarGeometry(Bar(9)).DragDistanceTo(80));
    EXPECT_EQ(SkillLabel(9), "55");
    EXPECT_EQ(Bar(9)->value(), 55);
    EXPECT_EQ(Text("spr"), "0");

    // With nothing left, Sniper's right arrow changes nothing.
    ClickBarPart(Bar(4), QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(SkillLabel(4), "50");
    EXPECT_EQ(Bar(4)->value(), 50);
    EXPECT_EQ(Text("spr"), "0");

    // Leadership dragged down to 10 refunds the whole difference.
    DragThumb(Bar(1), -Bar(1)->width());
    EXPECT_EQ(SkillLabel(1), "10");
    EXPECT_EQ(Text("spr"), "40");
    ExpectBudgetBalanced();
}

TEST_F(CharacterSheet, DragBeyondThePointsThenBackRefundsStepByStep) {
    // Six skills raised from 50 to 100 cost 300 of the 340 points, and three page steps on
    // Electronics take 30 more.
    PressKeys(0, Qt::Key_End);
    PressKeys(1, Qt::Key_End);
    PressKeys(2, Qt::Key_End);
    PressKeys(3, Qt::Key_End);
    PressKeys(4, Qt::Key_End);
    PressKeys(5, Qt::Key_End);
    PressKeys(6, Qt::Key_PageDown, 3);  // 10 points left
    ASSERT_EQ(Text("spr"), "10");
    QScrollBar* stealth = Bar(9);
    const QPoint start = BarGeometry(stealth).Rect(QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(stealth, Qt::LeftButton, {}, start);
    // The pointer keeps its offset on the thumb: the value under it is where it was pressed plus
    // the distance moved since.
    const int pressedAt = stealth->value();
    // The geometry is taken anew because the thumb may have moved since the last call. Both
    // distances are measured from the thumb's present place, so subtracting them cancels it and
    // leaves the pixels between the pressed value and the wanted one.
    auto moveTo = [&](int value) {
        BarGeometry geometry(stealth);
        const int fromPress = geometry.DragDistanceTo(value) - geometry.DragDistanceTo(pressedAt);
        const QPoint to = start + QPoint(fromPress, 0);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), stealth->mapToGlobal(QPointF(to)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(stealth, &move);
    };
    moveTo(90);  // asks for 40, gets 10
    EXPECT_EQ(SkillLabel(9), "60");
    EXPECT_EQ(stealth->value(), 60);
    EXPECT_EQ(Text("spr"), "0");
    moveTo(30);  // counted from 60, the last accepted value: 30 points back
    // A pixel may stand for slightly more or less than one point, so the bar can land one off. The
    // label and the remaining points are therefore compared with the value the bar really took.
    EXPECT_NEAR(stealth->value(), 30, 1);
    EXPECT_EQ(SkillLabel(9), QString::number(stealth->value()));
    EXPECT_EQ(Text("spr"), QString::number(60 - stealth->value()));
    QTest::mouseRelease(stealth, Qt::LeftButton, {}, start);
    ExpectBudgetBalanced();
}

TEST_F(CharacterSheet, BarKeysRunTheBudget) {
    // Expected label and remaining points after one key on a bar at 50 with 340 left. The two add
    // up to 390 in each row: Home gives back 40 for 10 and 380, End costs 50 for 100 and 290.
    const struct {
        Qt::Key key;
        const char* label;
        const char* remaining;
    } cases[] = {
        {Qt::Key_Left, "49", "341"}, {Qt::Key_Up, "49", "341"},     {Qt::Key_Right, "51", "339"},
        {Qt::Key_Down, "51", "339"}, {Qt::Key_PageUp, "40", "350"}, {Qt::Key_PageDown, "60", "330"},
        {Qt::Key_Home, "10", "380"}, {Qt::Key_End, "100", "290"},
    };
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        // A new window per key, because the expected numbers count from an untouched budget. Row i
        // uses skill i, so eight different bars are covered as well.
        CharacterSheetWindow fresh;
        fresh.show();
        QApplication::setActiveWindow(&fresh);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
        auto* bar = fresh.findChild<QScrollBar*>(kSkillNames[i]);
        // Reached by Tab like a player would: the bars are tab stops.
        for (int tabs = 0; tabs < 40 && QApplication::focusWidget() != bar; ++tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), bar) << kSkillNames[i];
        QTest::keyClick(bar, cases[i].key);
        EXPECT_EQ(fresh.findChild<QLabel*>(QString("Label_") + kSkillNames[i])->text(),
                  cases[i].label)
            << kSkillNames[i];
        EXPECT_EQ(fresh.findChild<QLabel*>("spr")->text(), cases[i].remaining) << kSkillNames[i];
    }
}

TEST_F(CharacterSheet, PortraitArrowsStepThroughThePortraitsUpToTheLimits) {
    // Compares the picture with the resource of that index, not only the number, so a counter that
    // moves without its portrait is caught.
    auto shows = [&](int index) {
        EXPECT_EQ(m_window->picIndex(), index);
        EXPECT_EQ(Find<QLabel>("Image1")->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                  QImage(PortraitResourcePath(index)).convertToFormat(QImage::Format_RGB32))
            << "portrait " << index;
    };
    // Portraits run from 0 to 30, so one step left of 0 shows 30. Two steps right then pass 0 and
    // reach 1.
    ClickPortraitArrow(false);
    shows(30);
    ClickPortraitArrow(true);
    ClickPortraitArrow(true);
    shows(1);
    ClickPortraitArrow(true, 499);  // the up-down now stands at its maximum, 500
    // The portrait is the position modulo 31: 500 is 16 * 31 + 4, so 4 is shown. A further click
    // right changes nothing, and one left goes to 499, portrait 3.
    shows(4);
    ClickPortraitArrow(true);
    shows(4);
    ClickPortraitArrow(false);
    shows(3);
    // What is on the screen is the whole new portrait.
    auto* image = Find<QLabel>("Image1");
    // Grabs the widget as painted, so remains of the former portrait would show even where the
    // pixmap itself is right.
    EXPECT_EQ(image->grab().toImage().convertToFormat(QImage::Format_RGB32),
              QImage(PortraitResourcePath(3)).convertToFormat(QImage::Format_RGB32));
}

// On a high-resolution screen (the tests run at 100 %, and again at 200 % and 300 % by
// QT_SCALE_FACTOR) the portrait is the picture drawn for the screen's scale, shown pixel for pixel
// in the same 97 x 145 of the window's units: sharp, not enlarged.
TEST_F(CharacterSheet, ThePortraitIsThePictureDrawnForTheScreensScale) {
    auto* image = Find<QLabel>("Image1");
    const qreal ratio = image->devicePixelRatioF();
    // A whole number no greater than the largest scale the pictures exist in. The resource path
    // and the pixmap's own ratio are both expected to follow it.
    const int scale = PictureScale(ratio, kLargestPortraitScale);
    for (const int index : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "portrait " << index << " at " << ratio);
        const QImage picture =
            QImage(PortraitResourcePath(index, scale)).convertToFormat(QImage::Format_RGB32);
        // The pixmap carries the scale as its device pixel ratio. That is why a picture drawn at
        // twice the size still fills the same 97 x 145 units.
        EXPECT_EQ(image->pixmap().devicePixelRatio(), scale);
        EXPECT_EQ(image->pixmap().toImage().convertToFormat(QImage::Format_RGB32), picture);
        EXPECT_EQ(image->size(), QSize(97, 145));
        // Pixels can be compared one to one only when the screen's ratio is exactly that whole
        // scale. At a ratio such as 1.5 the picture is resampled when painted.
        if (ratio == scale) {
            const QImage onScreen = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(onScreen.size(), picture.size());
            EXPECT_EQ(onScreen, picture);
        }
        ClickPortraitArrow(true);
    }
}

TEST_F(CharacterSheet, TabGoesThroughTheSheetInOrderWithTheSexPairAtOnePlace) {
    // One entry for each tab stop. RadioButton2 is left out because Tab visits only the checked
    // button of the pair.
    const QStringList maleOrder{
        "fname",  "lname",  "ComboBox1", "RadioButton1", "mid1", "mid2",   "UpDown1",
        "hair",   "eyes",   "ComboBox4", "history",      "aggr", "lead",   "self",
        "stam",   "snip",   "demo",      "elec",         "assa", "gren",   "stea",
        "height", "weight", "ComboBox2", "ComboBox3",    "year", "Button1"};
    QStringList femaleOrder = maleOrder;
    femaleOrder.replace(femaleOrder.indexOf("RadioButton1"), "RadioButton2");
    // Focus inside an editable combo box may lie on its inner line edit, so the name of the combo
    // box around it is reported instead.
    auto focusedName = [] {
        QWidget* focused = QApplication::focusWidget();
        if (focused && qobject_cast<QComboBox*>(focused->parentWidget()))
            focused = focused->parentWidget();
        return focused ? focused->objectName() : QString();
    };
    auto expectTabCycle = [&](const QStringList& expected) {
        Find<QWidget>("fname")->setFocus(Qt::TabFocusReason);
        QStringList visited{focusedName()};
        // Presses Tab once per entry, so the last press must come back to the first name and prove
        // that the order closes into a ring.
        for (int i = 1; i < expected.size() + 1; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << focusedName();
        }
        EXPECT_EQ(visited, expected + QStringList{"fname"});
    };
    expectTabCycle(maleOrder);

    // Tab leaves the memo without typing into it.
    auto* history = Find<QPlainTextEdit>("history");
    history->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(history, "Quiet.");
    QTest::keyClick(history, Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "aggr");
    EXPECT_EQ(history->toPlainText(), "Quiet.");

    // Female chosen with an arrow key: the pair keeps its place, and the next Tab goes on to the
    // military ID, not back to the names.
    auto* male = Find<QRadioButton>("RadioButton1");
    male->setFocus(Qt::TabFocusReason);
    QTest::keyClick(male, Qt::Key_Right);
    ASSERT_TRUE(Find<QRadioButton>("RadioButton2")->isChecked());
    EXPECT_EQ(focusedName(), "RadioButton2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "mid1");
    expectTabCycle(femaleOrder);
    // Shift+Tab from the ID comes back to the checked button.
    Find<QWidget>("mid1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(focusedName(), "RadioButton2");
}

// Reached by Tab, the portrait up-down steps the portrait with the arrow and page keys, wrapping
// around the portraits as clicks do, goes to the first and last with Home and End, and stops at
// its own limits.
TEST_F(CharacterSheet, PortraitUpDownStepsThePortraitByKeys) {
    auto* upDown = Find<HorizontalUpDown>("UpDown1");
    Find<QWidget>("mid2")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), upDown);
    // The steps follow on from one another, starting at portrait 0. Right and Up go forward, but
    // among the paging keys it is PageDown that goes forward and PageUp back. Both move one
    // portrait, as an arrow key does.
    struct Step {
        Qt::Key key;
        int picIndex;
    } steps[] = {{Qt::Key_Right, 1}, {Qt::Key_Up, 2},    {Qt::Key_Left, 1},     {Qt::Key_Down, 0},
                 {Qt::Key_Left, 30}, {Qt::Key_Right, 0}, {Qt::Key_PageDown, 1}, {Qt::Key_PageUp, 0},
                 {Qt::Key_End, 30},  {Qt::Key_Home, 0}};
    for (const Step& step : steps) {
        QTest::keyClick(upDown, step.key);
        EXPECT_EQ(m_window->picIndex(), step.picIndex) << step.key;
    }
    // At the control's own limit the keys move nothing, as the arrows do.
    for (int i = 0; i < 520; ++i) QTest::keyClick(upDown, Qt::Key_Right);
    EXPECT_EQ(upDown->Position(), 500);
    const int atLimit = m_window->picIndex();
    EXPECT_EQ(atLimit, 500 % 31);
    QTest::keyClick(upDown, Qt::Key_Up);
    EXPECT_EQ(m_window->picIndex(), atLimit);
    QTest::keyClick(upDown, Qt::Key_Left);
    // One step back from portrait 4, written as adding 30 modulo 31: (4 + 30) % 31 is 3. This form
    // never goes below zero.
    EXPECT_EQ(m_window->picIndex(), (atLimit + 30) % 31);
}

TEST_F(CharacterSheet, CreateCharacterWritesTheThreeFilesAndConfirms) {
    // Without these folders the files could not be written, as the missing-folder test shows.
    MakeGameFolders();
    Type("fname", "John");
    Type("lname", "Smith");
    Type("ComboBox1", "British");
    ClickPortraitArrow(true, 4);
    // The raises cost 10 + 5 + 20 + 15 = 50 and the cuts give back 10 + 20 + 5 + 15 = 50, so the
    // skills still add up to 500. The values differ from one another where they can, which would
    // reveal two skills swapped in the file.
    PressKeys(0, Qt::Key_PageDown);     // 60
    PressKeys(1, Qt::Key_Right, 5);     // 55
    PressKeys(3, Qt::Key_PageDown, 2);  // 70
    PressKeys(4, Qt::Key_PageUp);       // 40
    PressKeys(5, Qt::Key_PageUp, 2);    // 30
    PressKeys(6, Qt::Key_Left, 5);      // 45
    PressKeys(7, Qt::Key_PageDown);     // 60
    PressKeys(7, Qt::Key_Down, 5);      // 65
    PressKeys(8, Qt::Key_PageUp);       // 40
    PressKeys(8, Qt::Key_Up, 5);        // 35
    Type("history", "Born in Ohio.");
    QTest::keyClick(Find<QWidget>("history"), Qt::Key_Return);
    QTest::keyClicks(Find<QWidget>("history"), "Joined in 1990.");
    Type("ComboBox4", "Assault");
    Type("ComboBox3", "14");
    Type("ComboBox2", "Mar");
    Type("year", "67");
    Type("height", "6");
    Type("weight", "180");
    Type("hair", "Brown");
    Type("eyes", "Blue");

    ModalCloser closer;
    ClickCreateCharacter();
    ASSERT_EQ(closer.Shown().size(), 1u);
    EXPECT_EQ(closer.Shown()[0].objectName, "Form2");

    // The expected actor file, with the two parts that depend on the nationality left open: the
    // flag picture and the gun style. British goes with "Europe", American with "USA".
    auto actorWith = [](const char* flag, const char* gunStyle) {
        return QByteArray(
                   "\"John Smith\" // Actor Name\r\n"
                   "\"chavezf.bmp\" // Graphic of team member that appears in Team Window\r\n"
                   "\"chavezm.bmp\" // Graphic of team member that appears in new Team Window\r\n"
                   "\"chavezl.bmp\" // Graphic of team member if a leader in action widget\r\n"
                   "100 // Health\r\n100 // Fatigue\r\n60 // Agression\r\n55 // Leadership\r\n"
                   "50 // Self-control\r\n70 // Stamina\r\n40 // Sniper\r\n30 // Demolitions\r\n"
                   "45 // Electronics\r\n65 // Assault\r\n35 // Grenades\r\n50 // Stealth\r\n"
                   "1000 // Radio voice pitch adjustment (1000 = normal)\r\n"
                   "\"chavez.bmp\" // Headshot of team member that appears in Content Window\r\n"
                   "\"Smith.bio\" // Background text file\r\n\"") +
               flag +
               "\" // Nationality flag bitmap\r\n"
               "\"Smith.prf\" // Actor profile\r\n\"" +
               gunStyle +
               "\" // Gun Ready style - USA or Europe - \r\n"
               "\"MALE\" // Sex, MALE or FEMALE\r\n"
               "1, .97, 1 // Scale\r\n"
               "\"chavez_hrt_face.bmp\" // HRT light face texture\r\n"
               "\"chavez_camo_head.bmp\" // Camo light face texture\r\n"
               "\"chavez_camo_head.bmp\" // Desert light face texture\r\n"
               "\"chavez_camo_head.bmp\" // Winter light face texture\r\n"
               "1 // Terrorist Threat";
    };
    // The expected profile for the values typed above, with the nationality left open. The height
    // of 6 ft appears as 183 cm, which is 6 * 30.5, and 180 lbs as 81 kg, which is 180 * 0.45. The
    // date is put together as day, month, year.
    auto profileWith = [](const char* nationality) {
        return QByteArray("\"RCT0000-A0000\"\t\t// ID\r\n\"") + nationality +
               "\"\t\t// Nationality\r\n"
               "\"Assault\"\t\t// Specialty\r\n"
               "\"14 Mar 67\"\t\t// DOB\r\n"
               "\"183 cm\"\t\t// Height\r\n"
               "\"81 kg\"\t\t\t// Weight\r\n"
               "\"Brown\"\t\t\t// Hair\r\n"
               "\"Blue\"\t\t\t// Eyes\r\n"
               "\"Male\"\t\t\t// Gender";
    };
    // The name is turned round with the last name first, then comes an empty line. The Return
    // typed in the memo becomes CR LF, and the text ends with one too.
    const QByteArray biography = "Smith, John\r\n\r\nBorn in Ohio.\r\nJoined in 1990.\r\n";
    const QByteArray britishActor = actorWith("British.bmp", "Europe");
    // Checks the expectation itself: a slip in the long literal above would show here before it is
    // compared with the file.
    ASSERT_EQ(britishActor.size(), 1000);
    EXPECT_EQ(FileBytes("data/actor/Smith.act"), britishActor);
    EXPECT_EQ(FileBytes("data/text/bios/english/Smith.bio"), biography);
    EXPECT_EQ(FileBytes("data/text/profile/english/Smith.prf"), profileWith("British"));

    // The sheet stays as it was: change one field and create again.
    EXPECT_EQ(Find<QLineEdit>("lname")->text(), "Smith");
    EXPECT_EQ(SkillLabel(7), "65");
    Type("ComboBox1", "American");
    ClickCreateCharacter();
    // The closer has lived through both rounds: the first confirmation, then the question because
    // Smith now exists, then the second confirmation.
    ASSERT_EQ(closer.Shown().size(), 3u);
    EXPECT_EQ(closer.Shown()[1].objectName, "replaceQuestion");
    EXPECT_EQ(closer.Shown()[2].objectName, "Form2");
    const QByteArray americanProfile = profileWith("American");
    ASSERT_EQ(americanProfile.size(), 195);
    EXPECT_EQ(FileBytes("data/text/profile/english/Smith.prf"), americanProfile);
    // A change of nationality must reach the flag and the gun style of the actor file, while the
    // biography stays the same byte for byte.
    EXPECT_EQ(FileBytes("data/actor/Smith.act"), actorWith("American.bmp", "USA"));
    EXPECT_EQ(FileBytes("data/text/bios/english/Smith.bio"), biography);
}

TEST_F(CharacterSheet, AMissingFolderIsNamedAndNotConfirmed) {
    // Leaves out one of the three target folders, so two files can be written and one cannot.
    MakeGameFolders(/*withBiographies=*/false);
    Type("lname", "Smith");
    ModalCloser closer;
    ClickCreateCharacter();
    // One box means the warning came in place of the confirmation, not in addition to it.
    ASSERT_EQ(closer.Shown().size(), 1u);
    const ShownDialog& box = closer.Shown()[0];
    EXPECT_EQ(box.title, "CV Character Creator");
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_TRUE(box.text.startsWith("The character was not created completely.\n\nGame folder: " +
                                    QDir::toNativeSeparators(QDir::currentPath()) + "\n"))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("Not written:\nBiography")) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("Written:\nActor file")) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("Profile")) << box.text.toStdString();
    // The files that could be written stay on disk. The missing folder is reported and not made,
    // as the last check shows.
    EXPECT_NE(FileBytes("data/actor/Smith.act"), "(missing)");
    EXPECT_NE(FileBytes("data/text/profile/english/Smith.prf"), "(missing)");
    EXPECT_FALSE(QDir(m_gameFolder.filePath("data/text/bios")).exists());
}

// After the refusal the focus is on the field to change, its whole text selected.
TEST_F(CharacterSheet, UnusableTextIsRefusedNothingWrittenAndTheFieldFocused) {
    // Each row gives one field a text that must be refused and a part of the message that names
    // the field or the reason. A name of spaces only gets the same message as an empty one.
    const struct {
        const char* field;
        QString text;
        QString expectedInMessage;
    } cases[] = {
        {"lname", QString::fromUtf8("\u0141ukasz"), "\"Last name\""},
        {"history", QString::fromUtf8("Served in \u6771\u4eac."), "\"Character history\""},
        {"lname", "CON", "CON"},
        {"lname", "", "Please enter a last name"},
        {"lname", "   ", "Please enter a last name"},
        {"lname", "a?b", "question mark"},
        {"ComboBox1", QString::fromUtf8("\u0141otwa"), "\"Nationality\""},
        {"weight", QString::fromUtf8("\u0141"), "\"Weight\""},
    };
    MakeGameFolders();
    for (const auto& c : cases) {
        // Gives the sheet a usable last name first, so in rows for other fields the text under
        // test is the one thing wrong. Rows for the last name overwrite it at once.
        Type("lname", "Smith");
        Type(c.field, c.text);
        // A new closer for each row, so its count starts at zero.
        ModalCloser closer;
        ClickCreateCharacter();
        ASSERT_EQ(closer.Shown().size(), 1u) << c.text.toStdString();
        const ShownDialog& box = closer.Shown()[0];
        EXPECT_EQ(box.objectName, "sheetMessageBox");
        EXPECT_EQ(box.title, "CV Character Creator");
        EXPECT_TRUE(box.text.contains(c.expectedInMessage)) << box.text.toStdString();
        EXPECT_TRUE(NoFileWritten()) << c.text.toStdString();
        QWidget* field = Find<QWidget>(c.field);
        if (auto* combo = qobject_cast<QComboBox*>(field)) {
            EXPECT_EQ(combo->currentText(), c.text);  // the sheet stays as it was
            EXPECT_EQ(combo->lineEdit()->selectedText(), c.text);
            field = combo->lineEdit();
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
            EXPECT_EQ(memo->toPlainText(), c.text);
            // Works for a text of one line. QTextCursor returns a paragraph separator in place of
            // a newline, so a longer text would not compare equal.
            EXPECT_EQ(memo->textCursor().selectedText(), c.text);
        } else {
            EXPECT_EQ(FieldText(c.field), c.text);
            EXPECT_EQ(Find<QLineEdit>(c.field)->selectedText(), c.text);
        }
        // Waits, because the focus may return to the field only after the closed message box has
        // been dealt with by the event loop.
        QTRY_COMPARE(QApplication::focusWidget(), field);
        // Removes the refused text so that it cannot cause the refusal in the next row.
        Type(c.field, "");
        Type("history", "");
    }
}

TEST_F(CharacterSheet, AnExceptionInAHandlerIsShownAndTheSheetGoesOn) {
    // Replaces the function that writes the files with one that throws. No last name is typed, and
    // the function is reached all the same.
    m_window->SetCreateFiles(
        [](const SheetValues&, const std::filesystem::path&) -> CreateCharacterResult {
            throw std::runtime_error("The disk went away.");
        });
    ModalCloser closer;
    ClickCreateCharacter();
    // The exception has to be turned into a box inside the sheet's handler, because Qt does not
    // support exceptions thrown through its event loop.
    ASSERT_EQ(closer.Shown().size(), 1u);
    EXPECT_EQ(closer.Shown()[0].title, "CV Character Creator");
    EXPECT_EQ(closer.Shown()[0].text, "The disk went away.");
    EXPECT_EQ(closer.Shown()[0].icon, QMessageBox::Critical);
    // The bars must still work after the error: one page step takes 10 of the 340 points.
    PressKeys(0, Qt::Key_PageDown);
    EXPECT_EQ(Text("spr"), "330");
}

TEST_F(CharacterSheet, AnOperativeIsReplacedOnlyWhenThePlayerSaysSo) {
    MakeGameFolders();
    Type("fname", "John");
    Type("lname", "Smith");
    {
        ModalCloser closer;
        ClickCreateCharacter();
        ASSERT_EQ(closer.Shown().size(), 1u);  // a new operative: no question
        EXPECT_EQ(closer.Shown()[0].objectName, "Form2");
    }
    const std::string actor = m_gameFolder.filePath("data/actor/Smith.act").toStdString();
    // The keyword is needed because a function of the same name hides the type.
    struct stat before {};
    ASSERT_EQ(::stat(actor.c_str(), &before), 0);
    const QByteArray firstActor = FileBytes("data/actor/Smith.act");

    // Escape answers Cancel: nothing is written, and the sheet stays as it was.
    Type("fname", "Jane");
    QStringList shown;
    QString questionText;
    {
        // An answerer of its own is used because ModalCloser would choose Replace. Its scope ends
        // before the next ModalCloser begins, so the two never answer the same dialog.
        QTimer answer;
        answer.setInterval(5);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            shown << dialog->objectName();
            if (auto* box = qobject_cast<QMessageBox*>(dialog);
                box && dialog->objectName() == "replaceQuestion") {
                questionText = box->text();
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                dialog->accept();
            }
        });
        answer.start();
        ClickCreateCharacter();
    }
    EXPECT_EQ(shown, QStringList{"replaceQuestion"});  // and no confirmation
    EXPECT_TRUE(questionText.contains("\"Smith\"")) << questionText.toStdString();
    EXPECT_TRUE(questionText.contains(m_gameFolder.path())) << questionText.toStdString();
    struct stat after {};
    ASSERT_EQ(::stat(actor.c_str(), &after), 0);
    // The same inode shows that no new file was put in place of the old one, which equal bytes
    // alone would not prove. The next check covers rewriting in place.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(FileBytes("data/actor/Smith.act"), firstActor);
    EXPECT_EQ(FieldText("fname"), "Jane");
    EXPECT_EQ(FieldText("lname"), "Smith");

    // Replace: the files are written from the sheet as it is now.
    {
        ModalCloser closer;
        ClickCreateCharacter();
        ASSERT_EQ(closer.Shown().size(), 2u);
        EXPECT_EQ(closer.Shown()[0].objectName, "replaceQuestion");
        EXPECT_EQ(closer.Shown()[0].title, "CV Character Creator");
        EXPECT_EQ(closer.Shown()[1].objectName, "Form2");
    }
    EXPECT_TRUE(FileBytes("data/actor/Smith.act").startsWith("\"Jane Smith\" // Actor Name\r\n"));
}

TEST_F(CharacterSheet, MenuHasExitAndAboutExitWithCtrlQ) {
    auto* exitItem = Find<QAction>("Exit1");
    auto* aboutItem = Find<QAction>("About1");
    EXPECT_EQ(Find<QMenu>("File1")->title(), "&File");
    EXPECT_EQ(Find<QMenu>("Help1")->title(), "&Help");
    EXPECT_EQ(exitItem->text(), "E&xit");
    EXPECT_EQ(aboutItem->text(), "&About...");
    EXPECT_EQ(exitItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_TRUE(aboutItem->shortcut().isEmpty());

    ModalCloser closer;
    // Returns only once the dialog is closed, which the closer does from within the dialog's event
    // loop.
    aboutItem->trigger();
    ASSERT_EQ(closer.Shown().size(), 1u);
    EXPECT_EQ(closer.Shown()[0].objectName, "AboutBox");

    // Queued, since the trigger must come while exec() is running: a quit before that would have
    // no loop to end. The sheet is unchanged, so no discard question gets in the way.
    QTimer::singleShot(0, exitItem, &QAction::trigger);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(m_window->isVisible());  // ending is the event loop's business, not the sheet's
}

}  // namespace
}  // namespace corvantis

namespace corvantis {
namespace {

// Answers every discard question with `answer` (run on the box) and remembers what it asked;
// closes any other modal window with OK (or Replace).
class DiscardAnswerer {
public:
    // `answer` runs inside the question's event loop and is expected to close the box, by a click
    // or a key.
    explicit DiscardAnswerer(std::function<void(QMessageBox&)> answer)
        : m_answer(std::move(answer)) {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            auto* box = qobject_cast<QMessageBox*>(dialog);
            if (box && dialog->objectName() == "discardQuestion") {
                // The text and the default button are stored before the answer, while the box is
                // certain to be open.
                m_questions << box->text();
                m_defaults << (box->defaultButton() ? box->defaultButton()->objectName() : "");
                m_answer(*box);
                // If the answer left the box open, for instance because a button was not found, it
                // is closed here. The test then fails on its checks instead of waiting for ever.
                if (box->isVisible()) box->done(-1);
            } else if (auto* replace = dialog->findChild<QPushButton*>("replaceButton")) {
                replace->click();
            } else {
                dialog->accept();
            }
        });
        m_timer.start();
    }
    const QStringList& Questions() const { return m_questions; }
    const QStringList& Defaults() const { return m_defaults; }

private:
    std::function<void(QMessageBox&)> m_answer;
    QTimer m_timer;
    QStringList m_questions;
    QStringList m_defaults;
};

// A real mouse click, so the box learns which button was used. The assertion leaves just this
// function, so the caller goes on.
void ClickButton(QMessageBox& box, const char* name) {
    auto* button = box.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Closing the window asks only when the sheet changed since the start, the last Create Character
// or the last Open Operative.
TEST_F(CharacterSheet, ClosingAsksOnlyAboutChangesSinceTheLastSaveOrOpen) {
    MakeGameFolders();
    // The rows run in order on one sheet and build on one another. A change made in one row is
    // still there in the next, until creating or opening sets a new state to compare with.
    const struct Row {
        const char* what;
        std::function<void()> before;
        bool asks;
    } rows[] = {
        {"untouched", [] {}, false},
        {"a name typed", [this] { Type("fname", "Jane"); }, true},
        {"typed and taken back",
         [this] {
             Type("fname", "Jane");
             Type("fname", "");
         },
         false},
        {"a skill moved", [this] { PressKeys(3, Qt::Key_PageUp); }, true},
        {"the portrait stepped", [this] { ClickPortraitArrow(true); }, true},
        {"Female chosen",
         [this] { QTest::mouseClick(Find<QRadioButton>("RadioButton2"), Qt::LeftButton); }, true},
        {"created",
         [this] {
             Type("lname", "Smith");
             ModalCloser closer;
             ClickCreateCharacter();
         },
         false},
        {"changed after creating", [this] { Type("hair", "Red"); }, true},
        {"opened",
         [this] {
             // The sheet still holds unsaved changes from the row before, so the closer stands
             // ready for a dialog while the file is opened.
             ModalCloser closer;
             m_window->OpenOperativeFile(std::filesystem::current_path() / "data/actor/Smith.act");
         },
         false},
        {"changed after opening", [this] { Type("eyes", "Blue"); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.before();
        // Made after the row's action, so the counted questions come from close() alone. Cancel
        // keeps the sheet with its changes for the next row.
        DiscardAnswerer answerer([](QMessageBox& box) { ClickButton(box, "cancelButton"); });
        // close() returns whether the window agreed to close, so it must be false just where the
        // question was asked and cancelled.
        EXPECT_EQ(m_window->close(), !row.asks);
        EXPECT_EQ(answerer.Questions().size(), row.asks ? 1 : 0);
        // Closing hides the window without destroying it, since the fixture owns it. It is shown
        // again so that the next row has a window to close.
        if (!m_window->isVisible()) {
            m_window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        }
    }
}

TEST_F(CharacterSheet, TheDiscardQuestionNamesTheOperativeWithCancelAsTheSafeAnswer) {
    Type("fname", "Jane");
    Type("lname", "Smith");
    const struct Row {
        const char* what;
        std::function<void(QMessageBox&)> answer;
        bool closes;
    } rows[] = {
        {"Cancel", [](QMessageBox& box) { ClickButton(box, "cancelButton"); }, false},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, false},
        {"Discard", [](QMessageBox& box) { ClickButton(box, "discardButton"); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        DiscardAnswerer answerer(row.answer);
        EXPECT_EQ(m_window->close(), row.closes);
        ASSERT_EQ(answerer.Questions().size(), 1);
        EXPECT_EQ(answerer.Questions()[0], "Discard the changes to Jane Smith?");
        // Enter presses the default button, so the Enter row above ends like Cancel because of
        // this.
        EXPECT_EQ(answerer.Defaults()[0], "cancelButton");
        EXPECT_EQ(Find<QLineEdit>("fname")->text(), "Jane");  // the sheet stays as it is
    }
}

// Beside height and weight, one line shows what the profile will hold as the player types.
TEST_F(CharacterSheet, HeightAndWeightShowWhatTheProfileWillHold) {
    auto* preview = Find<QLabel>("measuresPreview");
    EXPECT_EQ(preview->text(), "0 cm, 0 kg");
    // Height is feet times 30.5 and weight pounds times 0.45: 5.9 gives 179.95 and 180 gives 81.
    // Reading stops at the first character that does not fit a number, so "5'9" counts as 5 ft and
    // "abc" as 0, and the line then says what was read.
    const struct {
        const char* height;
        const char* weight;
        const char* shown;
    } cases[] = {
        {"5.9", "180", "179.95 cm, 81 kg"},
        {"5'9", "180", "152.5 cm (read as 5 ft), 81 kg"},
        {"6", "abc", "183 cm, 0 kg (read as 0 lbs)"},
    };
    for (const auto& c : cases) {
        Type("height", c.height);
        Type("weight", c.weight);
        EXPECT_EQ(preview->text(), c.shown);
        // The line must have room for its longest text without being cut off and must not run past
        // the right edge of the sheet.
        EXPECT_GE(preview->width(), preview->sizeHint().width());
        EXPECT_LE(preview->geometry().right(), m_window->centralWidget()->width());
    }
}

// The keys a player presses on the sheet: Ctrl+O opens an operative, Ctrl+Q asks to exit.
TEST_F(CharacterSheet, CtrlOOpensAnOperativeAndCtrlQExits) {
    bool chooserOpened = false;
    // Stands in for the file chooser. The empty path it returns means that nothing was chosen, so
    // no file is opened.
    m_window->SetChooseOperative([&](QWidget*, const QString&) {
        chooserOpened = true;
        return QString();
    });
    // Sent to a text field, because that is where the focus usually is: the shortcut must reach
    // the menu and not be taken by the edit. The sheet is still unchanged, so the chooser opens
    // without a question.
    QTest::keyClick(Find<QLineEdit>("fname"), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(chooserOpened);
    Type("fname", "Jane");
    DiscardAnswerer answerer([](QMessageBox& box) { ClickButton(box, "cancelButton"); });
    QTest::keyClick(Find<QLineEdit>("fname"), Qt::Key_Q, Qt::ControlModifier);
    // With no last name the question shows the first name alone, without a space left at the end.
    EXPECT_EQ(answerer.Questions(), QStringList{"Discard the changes to Jane?"});
}

// File > Exit and File > Open Operative... ask the same question; Cancel leaves the sheet alone.
TEST_F(CharacterSheet, ExitAndOpenOperativeAskBeforeDroppingChanges) {
    Type("lname", "Smith");
    bool chooserOpened = false;
    m_window->SetChooseOperative([&](QWidget*, const QString&) {
        chooserOpened = true;
        return QString();
    });
    {
        DiscardAnswerer answerer([](QMessageBox& box) { ClickButton(box, "cancelButton"); });
        // Both actions are cancelled in turn, so two questions are recorded. The chooser must not
        // have been opened, which shows that the question comes before it.
        Find<QAction>("OpenOperative")->trigger();
        Find<QAction>("Exit1")->trigger();
        EXPECT_EQ(answerer.Questions(),
                  (QStringList{"Discard the changes to Smith?", "Discard the changes to Smith?"}));
        EXPECT_FALSE(chooserOpened);
        EXPECT_TRUE(m_window->isVisible());
    }
    // The earlier answerer has left its scope, so this one alone answers. Once the changes are
    // given up, the chooser does open.
    DiscardAnswerer answerer([](QMessageBox& box) { ClickButton(box, "discardButton"); });
    Find<QAction>("OpenOperative")->trigger();
    EXPECT_TRUE(chooserOpened);
}

}  // namespace
}  // namespace corvantis
