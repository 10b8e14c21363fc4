/*
 * Tests how a saved operative is put back into the character sheet: directly through FillSheet,
 * through the menu with a replaced file chooser, and through OpenOperativeFile with a path. The
 * fixture makes a temporary game folder the current folder and swaps the file-writing step of
 * Create Character for one that keeps the SheetValues, so SheetNow reads the sheet just as the
 * program would. Tests that need real files write them with CreateCharacterFiles. Message boxes
 * are answered from timers, because each one blocks the call that opened it.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "character_sheet_window.h"
#include "create_character.h"
#include "modal_test_support.h"
#include "settings_sandbox.h"
#include "skill_list.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;

// Object names of the ten skill scroll bars; the label of each is named the same with "Label_" in
// front.
const char* const kSkillNames[] = {"aggr", "lead", "self", "stam", "snip",
                                   "demo", "elec", "assa", "gren", "stea"};

// A sheet a player could have entered: every field set, within the window's limits.
SheetValues FullSheet() {
    SheetValues sheet;
    sheet.firstName = "Ann \"Red\"";
    // The last name also names the actor file, so the tests below open O'Hara.act, apostrophe
    // included.
    sheet.lastName = "O'Hara";
    sheet.nationality = "South Korean";
    sheet.female = true;
    sheet.picIndex = 25;
    // These add up to 760, which leaves 80 of the 840 points in the pool.
    sheet.skills = {"100", "10", "90", "55", "100", "10", "95", "100", "100", "100"};
    // Holds an empty line, a closing line break and a byte above 127, so a round trip shows
    // whether line ends and non-ASCII text survive. The space after \xE9 ends the hex escape.
    sheet.history = "Line one.\r\n\r\nCaf\xE9 owner.\r\n";
    sheet.idFirst = "RCT1234";
    sheet.idSecond = "B-9";
    sheet.specialty = "Recon";
    sheet.birthDay = "31";
    sheet.birthMonth = "Feb";
    sheet.birthYear = "71";
    sheet.hair = "Red";
    sheet.eyes = "Green";
    sheet.height = "5.9";
    sheet.weight = "123";
    return sheet;
}

// Uses EXPECT throughout, so a single run lists every field that differs. A field added to
// SheetValues needs a line here, or its loss would go unnoticed.
void ExpectSameSheet(const SheetValues& got, const SheetValues& want) {
    EXPECT_EQ(got.firstName, want.firstName);
    EXPECT_EQ(got.lastName, want.lastName);
    EXPECT_EQ(got.nationality, want.nationality);
    EXPECT_EQ(got.female, want.female);
    EXPECT_EQ(got.picIndex, want.picIndex);
    EXPECT_EQ(got.skills, want.skills);
    EXPECT_EQ(got.history, want.history);
    EXPECT_EQ(got.idFirst, want.idFirst);
    EXPECT_EQ(got.idSecond, want.idSecond);
    EXPECT_EQ(got.specialty, want.specialty);
    EXPECT_EQ(got.birthDay, want.birthDay);
    EXPECT_EQ(got.birthMonth, want.birthMonth);
    EXPECT_EQ(got.birthYear, want.birthYear);
    EXPECT_EQ(got.hair, want.hair);
    EXPECT_EQ(got.eyes, want.eyes);
    EXPECT_EQ(got.height, want.height);
    EXPECT_EQ(got.weight, want.weight);
}

class OpenOperative : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_game.isValid());
        // The current folder belongs to the whole process, so TearDown has to restore it for the
        // tests that follow.
        m_previousFolder = fs::current_path();
        // Comes before the window is built: the test about another game expects GameFolder() to be
        // this folder without ever calling SetGameFolder.
        fs::current_path(Root());
        for (const char* folder :
             {"data/actor", "data/text/bios/english", "data/text/profile/english"})
            fs::create_directories(Root() / folder);
        m_window = std::make_unique<CharacterSheetWindow>();
        // Create Character hands over what it read from the sheet instead of writing it.
        m_window->SetCreateFiles([this](const SheetValues& sheet, const fs::path&) {
            // Keeps a copy that SheetNow compares later; nothing is written to disk, so reading
            // the sheet leaves the game folder unchanged.
            m_created = sheet;
            return CreateCharacterResult{};
        });
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void TearDown() override {
        // The window goes first, since its callback points into this fixture. The current folder
        // is then moved out of m_game before that temporary folder is deleted with the fixture.
        m_window.reset();
        fs::current_path(m_previousFolder);
    }

    fs::path Root() const { return fs::path(m_game.path().toStdString()); }
    template <typename T>
    T* Find(const char* name) {
        // Both the type and the object name have to match for a child to be found.
        T* child = m_window->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // The sheet as Create Character reads it.
    SheetValues SheetNow() {
        // Must be alive before the click: a message box opened by it would block there until the
        // closer presses OK.
        testing::MessageBoxCloser closer;
        // Cleared first, so that a sheet kept from an earlier call cannot pass for a new one when
        // the click creates nothing.
        m_created.reset();
        Find<QPushButton>("Button1")->click();
        EXPECT_TRUE(m_created.has_value());
        return m_created.value_or(SheetValues{});
    }
    // Checks that the points left plus the ten skills make up the whole pool, as in 80 + 760 = 840
    // for FullSheet, and that each label shows the value of its scroll bar.
    void ExpectBudgetBalanced() {
        int sum = Find<QLabel>("spr")->text().toInt();
        for (const char* name : kSkillNames) {
            const int value = Find<QLabel>((std::string("Label_") + name).c_str())->text().toInt();
            EXPECT_EQ(value, Find<QScrollBar>(name)->value()) << name;
            sum += value;
        }
        EXPECT_EQ(sum, kPointPool);
    }
    // Opens the file the chooser "picks", answering every message box; returns their texts.
    QStringList OpenChosen(const QString& chosen) {
        // Captures the path by value because the window keeps this chooser after the call has
        // returned.
        m_window->SetChooseOperative([chosen](QWidget*, const QString&) { return chosen; });
        testing::MessageBoxCloser closer;
        // trigger() returns only when the opening is over, boxes included, so the closer has seen
        // them all by the next line.
        Find<QMenu>("File1")->actions().first()->trigger();
        QStringList texts;
        for (const auto& seen : closer.SeenBoxes()) texts << seen.text;
        return texts;
    }

    QTemporaryDir m_game;
    fs::path m_previousFolder;
    std::unique_ptr<CharacterSheetWindow> m_window;
    std::optional<SheetValues> m_created;
};

TEST_F(OpenOperative, FillingTheSheetGivesBackTheSameValues) {
    const SheetValues sheet = FullSheet();
    // FillSheet returns one note for each thing it could not take over unchanged; an empty list
    // means that everything fitted.
    EXPECT_TRUE(m_window->FillSheet(sheet).isEmpty());
    ExpectSameSheet(SheetNow(), sheet);
    EXPECT_EQ(Find<QLabel>("spr")->text(), "80");
    ExpectBudgetBalanced();
    // Filled a second time over a changed sheet, the values are the same again.
    SheetValues other = FullSheet();
    // These add up to 550. The second skill rises from 10 to 100, which needs 90 points where the
    // earlier sheet left only 80, so what was spent before must not limit the new values.
    other.skills = {"10", "100", "10", "100", "10", "100", "10", "100", "10", "100"};
    other.female = false;
    other.picIndex = 3;
    EXPECT_TRUE(m_window->FillSheet(other).isEmpty());
    ExpectSameSheet(SheetNow(), other);
    ExpectBudgetBalanced();
}

TEST_F(OpenOperative, SkillsOverTheBudgetAreCutBackInSkillOrder) {
    SheetValues sheet;
    sheet.skills = {"100", "100", "100", "100", "100", "100", "100", "100", "100", "100"};
    const QStringList notes = m_window->FillSheet(sheet);
    // All cuts are gathered in a single note, not one for each skill.
    ASSERT_EQ(notes.size(), 1);
    // From 50 each, the 340 remaining points raise the first six skills to 100 and Electronics
    // to 90; the last three keep their 50.
    EXPECT_EQ(SheetNow().skills,
              (std::array<std::string, kSkillCount>{"100", "100", "100", "100", "100", "100", "90",
                                                    "50", "50", "50"}));
    EXPECT_TRUE(notes[0].contains("Electronics 90 instead of 100, Assault 50 instead of 100"))
        << notes[0].toStdString();
    // Aggression reached its full 100, so the note has no reason to name it.
    EXPECT_FALSE(notes[0].contains("Aggression")) << notes[0].toStdString();
    EXPECT_EQ(Find<QLabel>("spr")->text(), "0");
    ExpectBudgetBalanced();
}

TEST_F(OpenOperative, PortraitIsReachedFromTheUpDownLimitToo) {
    auto* next = Find<QWidget>("UpDown1")->findChild<QAbstractButton*>("nextArrow");
    // The extra ten clicks show that the limit holds. With 31 portraits, 500 steps are 16 full
    // rounds (496) and 4 more, hence portrait 4.
    for (int i = 0; i < 510; ++i) next->click();  // stops at +500, portrait 4
    ASSERT_EQ(m_window->picIndex(), 4);
    // Starts with 10, which lies above portrait 4 while the up-down control can go no higher, then
    // takes a lower one, the last and the first.
    for (const int target : {10, 3, 30, 0}) {
        SheetValues sheet;
        sheet.picIndex = target;
        m_window->FillSheet(sheet);
        EXPECT_EQ(m_window->picIndex(), target);
    }
}

TEST_F(OpenOperative, TextsTheFieldsCannotHoldAreNamed) {
    SheetValues sheet;
    // One character too many for the field, which keeps "5.7" as checked below.
    sheet.height = "5.75";
    sheet.idSecond = "A000000";
    const QStringList notes = m_window->FillSheet(sheet);
    ASSERT_EQ(notes.size(), 2);
    EXPECT_TRUE(notes.join(' ').contains("Height")) << notes.join(' ').toStdString();
    EXPECT_TRUE(notes.join(' ').contains("Military ID (second part)"));
    EXPECT_EQ(Find<QLineEdit>("height")->text(), "5.7");
}

// `held` is the text read back and `noted` tells whether the change is reported. A line break
// counts as two characters of the 500: after 498 letters it just fits and the x is dropped, while
// after 499 it would reach 501 and is left out whole, never split into a lone CR.
TEST_F(OpenOperative, TheHistoryIsWhatTheMemoHolds) {
    const struct {
        std::string history;
        std::string held;
        bool noted;
    } cases[] = {
        {"one\r\ntwo\r\n", "one\r\ntwo\r\n", false},
        {"one\rtwo", "one\r\ntwo", true},  // a lone CR breaks the line in the memo
        {std::string(498, 'h') + "\r\nx", std::string(498, 'h') + "\r\n", true},
        {std::string(499, 'h') + "\r\n", std::string(499, 'h'), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.history.substr(0, 12));
        SheetValues sheet;
        sheet.history = c.history;
        const QStringList notes = m_window->FillSheet(sheet);
        EXPECT_EQ(notes.size(), c.noted ? 1 : 0) << notes.join(' ').toStdString();
        EXPECT_EQ(SheetNow().history, c.held);
    }
}

TEST_F(OpenOperative, AnOperativeWrittenBeforeOpensIntoTheSameSheet) {
    const SheetValues sheet = FullSheet();
    // Writes real files through the program's own writer, so this covers writing and reading
    // together.
    ASSERT_TRUE(CreateCharacterFiles(sheet, Root()).AllWritten());
    const QStringList texts =
        OpenChosen(QString::fromStdString((Root() / "data/actor/O'Hara.act").string()));
    EXPECT_TRUE(texts.isEmpty()) << texts.join('\n').toStdString();
    // Read back without the replace question: the sheet is filled, the files are done with.
    fs::remove_all(Root() / "data");
    // Reading the sheet after the files are gone also shows that its values no longer depend on
    // them.
    ExpectSameSheet(SheetNow(), sheet);
    ExpectBudgetBalanced();
}

// A history longer than the sheet holds is cut and reported once, under the operative's name.
TEST_F(OpenOperative, AnOverlongHistoryIsReportedOnce) {
    SheetValues sheet = FullSheet();
    // A hundred characters over the 500 that the memo holds.
    sheet.history = std::string(600, 'h');
    ASSERT_TRUE(CreateCharacterFiles(sheet, Root()).AllWritten());
    const QStringList texts =
        OpenChosen(QString::fromStdString((Root() / "data/actor/O'Hara.act").string()));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith("The operative Ann \"Red\" O'Hara was opened"))
        << texts[0].toStdString();
    // Leaves out the first letter so that "History" and "history" are both counted.
    EXPECT_EQ(texts[0].count("istory"), 1) << texts[0].toStdString();
    EXPECT_EQ(Find<QPlainTextEdit>("history")->toPlainText().size(), 500);
}

TEST_F(OpenOperative, AnActorFileGivenByItsPathOpensAsFromTheMenu) {
    const SheetValues sheet = FullSheet();
    ASSERT_TRUE(CreateCharacterFiles(sheet, Root()).AllWritten());
    m_window->SetGameFolder(Root());
    {
        // The block limits the closer to this one call, so SeenBoxes() holds nothing from the
        // SheetNow call that follows.
        testing::MessageBoxCloser closer;
        m_window->OpenOperativeFile(Root() / "data/actor/O'Hara.act");
        EXPECT_TRUE(closer.SeenBoxes().isEmpty());
    }
    fs::remove_all(Root() / "data");  // read back without the replace question
    ExpectSameSheet(SheetNow(), sheet);
    ExpectBudgetBalanced();

    // One of another folder is refused with the same words as when chosen from the menu.
    QTemporaryDir elsewhere;
    // No such file is created; the path alone, outside the game folder, is enough for the refusal.
    const fs::path outside = fs::path(elsewhere.path().toStdString()) / "Smith.act";
    QStringList texts;
    {
        testing::MessageBoxCloser closer;
        m_window->OpenOperativeFile(outside);
        for (const auto& seen : closer.SeenBoxes()) texts << seen.text;
    }
    EXPECT_EQ(texts.size(), 1);
    // OpenChosen makes a closer of its own, which is why the one above had to end with its block.
    EXPECT_EQ(texts, OpenChosen(QString::fromStdString(outside.string())));
    // The refusal must leave the operative opened before untouched in the sheet.
    ExpectSameSheet(SheetNow(), sheet);
}

TEST_F(OpenOperative, MenuItemComesFirstInTheFileMenu) {
    QAction* open = Find<QMenu>("File1")->actions().first();
    EXPECT_EQ(open->objectName(), "OpenOperative");
    EXPECT_EQ(open->text(), "&Open Operative...");
    EXPECT_EQ(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
}

TEST_F(OpenOperative, AFileOutsideTheGameOrAMissingOperativeChangesNothing) {
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("Smith.act");
    const QString missing = QString::fromStdString((Root() / "data/actor/Nobody.act").string());
    // Two different failures: a path outside the game folder, and one inside it where no file
    // exists. Each gives exactly one message.
    for (const QString& chosen : {outside, missing}) {
        const QStringList texts = OpenChosen(chosen);
        ASSERT_EQ(texts.size(), 1) << chosen.toStdString();
        // A default SheetValues has to equal what an untouched window reads back, so a new default
        // in either place must be matched in the other.
        ExpectSameSheet(SheetNow(), SheetValues{});
    }
    EXPECT_TRUE(OpenChosen({}).isEmpty());  // the player cancelled the chooser
    ExpectSameSheet(SheetNow(), SheetValues{});
}

// An operative of another game folder: the program offers to switch to that game first.
TEST_F(OpenOperative, AnOperativeOfAnotherGameOffersToSwitchToIt) {
    testing::SettingsSandbox settings;
    QTemporaryDir otherDir;
    const fs::path other = fs::path(otherDir.path().toStdString());
    for (const char* folder : {"data/actor", "data/text/bios/english", "data/text/profile/english"})
        fs::create_directories(other / folder);
    const SheetValues sheet = FullSheet();
    ASSERT_TRUE(CreateCharacterFiles(sheet, other).AllWritten());
    const fs::path actor = other / "data/actor" / (sheet.lastName + ".act");

    // Declining has to come first. Once the switch is accepted, the actor belongs to the current
    // game and the question would have no reason to appear.
    for (const bool switchToIt : {false, true}) {
        SCOPED_TRACE(switchToIt);
        QStringList questions;
        QTimer answer;
        answer.setInterval(5);
        // Answers by hand because MessageBoxCloser presses the standard OK button, whereas this
        // question is answered through buttons found by object name.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            // Records the boxes in the order they appear, so front() below proves that the
            // question came before any other.
            questions << box->objectName();
            if (box->objectName() == "switchGameFolderQuestion") {
                // Pressing Enter without reading must not switch the game.
                EXPECT_EQ(box->defaultButton()->objectName(), "cancelButton");
                box->findChild<QPushButton*>(switchToIt ? "switchButton" : "cancelButton")->click();
            } else {
                // Boxes other than the question are merely closed, so that OpenOperativeFile can
                // return.
                box->done(QMessageBox::Ok);
            }
        });
        answer.start();
        m_window->OpenOperativeFile(actor);
        answer.stop();
        // Fatal, because front() on an empty list is undefined.
        ASSERT_FALSE(questions.isEmpty());
        EXPECT_EQ(questions.front(), "switchGameFolderQuestion");
        if (!switchToIt) {
            EXPECT_TRUE(fs::equivalent(m_window->GameFolder(), Root()));
            ExpectSameSheet(SheetNow(), SheetValues{});
        } else {
            EXPECT_TRUE(fs::equivalent(m_window->GameFolder(), other));
            // (Create Character would now ask about replacing it: the fields tell enough.)
            EXPECT_EQ(Find<QLineEdit>("lname")->text().toStdString(), sheet.lastName);
            EXPECT_EQ(Find<QLineEdit>("hair")->text().toStdString(), sheet.hair);
        }
    }
}

}  // namespace
}  // namespace corvantis
