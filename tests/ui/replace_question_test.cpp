/*
 * Checks MayReplaceOperative against real files in a temporary game folder: when it asks, what the
 * question says, what each answer returns, and what is kept before a replace. The call does not
 * return while its box is open, so a timer has to answer from inside it. QuestionAnswerer does
 * this for a single question and records its looks, while AnswerReplace clicks Replace and also
 * closes a message that may follow. The tests of the kept files point XDG_DATA_HOME at a temporary
 * folder, because the copies are looked for under it.
 */
#include "replace_question.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "path_text.h"
#include "qt_test_printers.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;

// What the question looked like, and the answer given to it.
struct SeenQuestion {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // texts without the access-key marks, in the order shown
    QString defaultButton;
    QString escapeButton;
};

// Answers the question, once it is up, with `answer` (run on the box).
class QuestionAnswerer {
public:
    explicit QuestionAnswerer(std::function<void(QMessageBox&)> answer)
        : m_answer(std::move(answer)) {
        // Repeats until the box is up: ticks before that find no visible message box and change
        // nothing.
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || m_seen.shown) return;
            m_seen.shown = true;
            m_seen.title = box->windowTitle();
            m_seen.text = box->text();
            m_seen.icon = box->icon();
            for (QAbstractButton* button : box->buttons())
                m_seen.buttons << button->text().remove('&');
            if (box->defaultButton()) m_seen.defaultButton = box->defaultButton()->text();
            if (box->escapeButton()) m_seen.escapeButton = box->escapeButton()->text();
            // Stopped before the answer runs, so events handled during the answer bring no further
            // ticks.
            m_timer.stop();
            m_answer(*box);
            if (box->isVisible()) box->done(-1);  // never leave the test waiting
        });
        m_timer.start();
    }
    const SeenQuestion& Seen() const { return m_seen; }

private:
    std::function<void(QMessageBox&)> m_answer;
    QTimer m_timer;
    SeenQuestion m_seen;
};

// Gives each test a fresh game folder with the three subfolders for an operative's files, but no
// files. A test makes the files it needs, then calls Ask.
class ReplaceQuestion : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps GoogleTest from running the test body, so no test goes on
        // without its folder.
        ASSERT_TRUE(m_scratch.isValid());
        for (const char* folder :
             {"data/actor", "data/text/bios/english", "data/text/profile/english"})
            fs::create_directories(Game() / folder);
    }
    fs::path Game() const { return fs::path(m_scratch.path().toStdString()); }
    // Only the file's presence matters to the callers, so the content is a single letter. The
    // subfolder must already exist, since opening an ofstream creates no folders.
    void Make(const char* relative) { std::ofstream(Game() / relative) << "x"; }
    bool Ask(const char* lastName) {
        // The one name serves as both text arguments, so these tests do not cover the two being
        // different.
        return MayReplaceOperative(&m_parent, lastName, lastName, Game());
    }

    QTemporaryDir m_scratch;
    QWidget m_parent;
};

void Click(QMessageBox& box, const char* buttonName) {
    auto* button = box.findChild<QPushButton*>(buttonName);
    ASSERT_NE(button, nullptr) << buttonName;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Smithers.act begins with "Smith" but belongs to another name, so a match on the beginning alone
// would wrongly raise the question.
TEST_F(ReplaceQuestion, NotAskedForANewOperative) {
    Make("data/actor/Smithers.act");
    // No box is expected. Should one come up, this answer cancels it, so the test fails instead of
    // waiting. The same answerer watches both calls to Ask.
    QuestionAnswerer answerer([](QMessageBox& box) { Click(box, "cancelButton"); });
    EXPECT_TRUE(Ask("Smith"));
    // A name the files cannot have is refused by Create Character; no question comes first.
    Make("data/actor/CON.act");
    EXPECT_TRUE(Ask("CON"));
    EXPECT_FALSE(answerer.Seen().shown);
}

TEST_F(ReplaceQuestion, NamesTheOperativeTheFolderAndTheFilesWithCancelAsTheSafeAnswer) {
    // The file's upper-case name must still count as belonging to "Smith", and the question must
    // show it as it is spelled on disk.
    Make("data/actor/SMITH.act");
    Make("data/text/profile/english/Smith.prf");
    QuestionAnswerer answerer([](QMessageBox& box) { Click(box, "cancelButton"); });
    EXPECT_FALSE(Ask("Smith"));
    const SeenQuestion& seen = answerer.Seen();
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, "CV Character Creator");
    EXPECT_TRUE(seen.text.contains("\"Smith\"")) << seen.text.toStdString();
    EXPECT_TRUE(seen.text.contains(PathText(Game()))) << seen.text.toStdString();
    EXPECT_TRUE(seen.text.contains(PathText("data/actor/SMITH.act"))) << seen.text.toStdString();
    EXPECT_TRUE(seen.text.contains(PathText("data/text/profile/english/Smith.prf")))
        << seen.text.toStdString();
    // No .bio file was made, so the question may list only the files that exist, not every file an
    // operative can have.
    EXPECT_FALSE(seen.text.contains(".bio")) << seen.text.toStdString();
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons.size(), 2);
    EXPECT_TRUE(seen.buttons.contains("Replace")) << seen.buttons.join(',').toStdString();
    EXPECT_TRUE(seen.buttons.contains("Cancel")) << seen.buttons.join(',').toStdString();
    EXPECT_EQ(QString(seen.defaultButton).remove('&'), "Cancel");
    EXPECT_EQ(QString(seen.escapeButton).remove('&'), "Cancel");
}

TEST_F(ReplaceQuestion, EachAnswer) {
    // One existing file is enough to raise the question. The rows share it, and the question must
    // come up again after a row that answered Replace, so the call has to leave the game's file in
    // place.
    Make("data/text/bios/english/Smith.bio");
    const struct {
        const char* name;
        std::function<void(QMessageBox&)> answer;
        bool replace;
    } rows[] = {
        {"Replace clicked", [](QMessageBox& box) { Click(box, "replaceButton"); }, true},
        {"Cancel clicked", [](QMessageBox& box) { Click(box, "cancelButton"); }, false},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, false},
        {"Space on Replace",
         [](QMessageBox& box) {
             auto* replace = box.findChild<QPushButton*>("replaceButton");
             replace->setFocus();
             QTest::keyClick(replace, Qt::Key_Space);
         },
         true},
        {"closed", [](QMessageBox& box) { box.close(); }, false},
    };
    for (const auto& row : rows) {
        QuestionAnswerer answerer(row.answer);
        EXPECT_EQ(Ask("Smith"), row.replace) << row.name;
        EXPECT_TRUE(answerer.Seen().shown) << row.name;
    }
}

// Points the program's data folder at a folder of the test's own while it lives.
class DataFolderSandbox {
public:
    // The members are set up before the constructor's body runs, so the old value is read before
    // the variable is overwritten.
    DataFolderSandbox() : m_old(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", m_folder.path().toLocal8Bit());
    }
    ~DataFolderSandbox() { qputenv("XDG_DATA_HOME", m_old); }
    // Only names the place where the copies are expected; the sandbox does not create it. That
    // lets a test put something else there first.
    fs::path Replaced() const {
        return fs::path(m_folder.path().toStdString()) / "corvantis-character-creator" / "replaced";
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_old;
};

// Answers Replace, then closes whatever message follows, remembering the texts of both.
QStringList AnswerReplace(const std::function<bool()>& ask, bool& result) {
    QStringList texts;
    QTimer timer;
    timer.setInterval(5);
    // The timer keeps running after the first answer, because a second box may follow. The
    // question is told from the message by its replaceButton. Each visible box a tick finds adds
    // its text, so the size of the list tells how many were handled.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        texts << box->text();
        if (auto* replace = box->findChild<QPushButton*>("replaceButton"))
            replace->click();
        else
            box->done(QMessageBox::Ok);
    });
    timer.start();
    result = ask();
    return texts;
}

TEST_F(ReplaceQuestion, ReplaceKeepsTheCurrentFilesFirst) {
    DataFolderSandbox data;
    // Written in binary with a CR LF inside, so a copy that changed the line ends would fail the
    // byte comparison below.
    std::ofstream(Game() / "data/actor/Smith.act", std::ios::binary) << "old\r\nactor";
    bool replace = false;
    const QStringList texts = AnswerReplace([&] { return Ask("Smith"); }, replace);
    EXPECT_TRUE(replace);
    // A single text means that the question came up and no failure message followed it.
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains(PathText(data.Replaced()))) << texts[0].toStdString();
    ASSERT_TRUE(fs::is_directory(data.Replaced()));
    const fs::directory_entry kept = *fs::directory_iterator(data.Replaced());
    // Only the space and the name are looked for, which leaves the rest of the kept folder's name
    // free to vary.
    EXPECT_TRUE(kept.path().filename().string().find(" Smith") != std::string::npos);
    std::ifstream copy(kept.path() / "Smith.act", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(copy), {}};
    EXPECT_EQ(bytes, "old\r\nactor");
}

TEST_F(ReplaceQuestion, AFailedKeepStopsTheReplaceWithAMessage) {
    DataFolderSandbox data;
    Make("data/actor/Smith.act");
    fs::create_directories(data.Replaced().parent_path());
    // A plain file now stands where the folder for the copies has to be, so that folder cannot be
    // made and keeping the files fails. The parent is created first because an ofstream would not
    // create it.
    std::ofstream(data.Replaced()) << "in the way";
    bool replace = true;
    const QStringList texts = AnswerReplace([&] { return Ask("Smith"); }, replace);
    EXPECT_FALSE(replace);
    // The question comes first and the failure message second. The call must return false although
    // Replace was clicked.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[1].contains("Nothing was replaced")) << texts[1].toStdString();
}

}  // namespace
}  // namespace corvantis
