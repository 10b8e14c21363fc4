/*
 * Exercises the copies kept of an operative's files before they are replaced. Each test lays out a
 * temporary game folder, calls KeepReplacedOperative with a fixed time and looks at what lies
 * under ReplacedOperativesFolder, which is inside the data sandbox. The call returns an empty text
 * on success, also when there was nothing to keep, and otherwise the message for the player. The
 * tests also cover the limit on the number of copies kept.
 */
#include "replaced_operatives.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "configuration_sandbox.h"
#include "operative_backup.h"
#include "path_display.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using testing::ListFiles;
using testing::ReadBytes;
using testing::WriteBytes;

// A fixed time, so the folder names can be written out in the tests. tm counts years from 1900 and
// months from 0: 126 and 11 stand for December 2026, which gives names starting with 2026-12-15
// 14-05-09.
std::tm When() {
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 15;
    when.tm_hour = 14;
    when.tm_min = 5;
    when.tm_sec = 9;
    return when;
}

class ReplacedOperatives : public ::testing::Test {
protected:
    fs::path Game() const { return m_game.root(); }

    // Has to exist before any call that touches ReplacedOperativesFolder, since it decides where
    // that folder lies.
    testing::DataSandbox m_data;
    testing::TempGameFolder m_game;
};

TEST_F(ReplacedOperatives, LiveInTheProgramsFolderOfTheDataFolder) {
    EXPECT_EQ(ReplacedOperativesFolder(),
              m_data.Folder() / "corvantis-character-creator" / "replaced");
}

TEST_F(ReplacedOperatives, KeepsTheFilesFoundInAFolderNamedByTimeAndName) {
    // The files as Create Character names them on this system.
    WriteBytes(Game() / PathFromPlayerText("data/actor/M\xC3\xBCller.act"), "actor\r\n");
    WriteBytes(Game() / PathFromPlayerText("data/text/profile/english/M\xC3\xBCller.prf"),
               "profile\r\n");
    // The same name twice: first in UTF-8, where the u with two dots takes two bytes, then in a
    // single-byte encoding, where it is FC. The files and the kept folder carry the readable form.
    EXPECT_EQ(KeepReplacedOperative(Game(), "M\xC3\xBCller", "M\xFCller", When()), "");
    const fs::path kept =
        ReplacedOperativesFolder() / PathFromPlayerText("2026-12-15 14-05-09 M\xC3\xBCller");
    EXPECT_TRUE(fs::is_directory(kept));
    EXPECT_EQ(ListFiles(kept).size(), 3u);  // the two copies and the mark of completion
    EXPECT_EQ(ReadBytes(kept / PathFromPlayerText("M\xC3\xBCller.act")), "actor\r\n");
}

TEST_F(ReplacedOperatives, NothingToKeepForANewOperative) {
    EXPECT_EQ(KeepReplacedOperative(Game(), "Smith", "Smith", When()), "");
    // Not even an empty folder may be left behind when there is nothing to copy.
    EXPECT_FALSE(fs::exists(ReplacedOperativesFolder()));
}

TEST_F(ReplacedOperatives, AFailureSaysNothingWasReplaced) {
    WriteBytes(Game() / "data/actor/Smith.act", "actor\r\n");
    // The parent is made first so that a plain file can then be put exactly where the folder
    // should go.
    fs::create_directories(ReplacedOperativesFolder().parent_path());
    WriteBytes(ReplacedOperativesFolder(), "in the way");
    const std::string message = KeepReplacedOperative(Game(), "Smith", "Smith", When());
    EXPECT_EQ(message, "The operative's current files could not be kept in the folder\n" +
                           PathForPlayer(ReplacedOperativesFolder()) +
                           "\n\nit is not a folder.\n\nNothing was replaced: the operative's "
                           "files are as they were.");
    // A full disk.
    fs::remove(ReplacedOperativesFolder());
    const std::string full =
        KeepReplacedOperative(Game(), "Smith", "Smith", When(), SaveOptions{3, nullptr});
    EXPECT_NE(full.find("Nothing was replaced"), std::string::npos) << full;
    // The folder itself has been made by now, but the copy that failed must leave no partial
    // folder in it.
    EXPECT_TRUE(fs::is_empty(ReplacedOperativesFolder()));
    EXPECT_EQ(ReadBytes(Game() / "data/actor/Smith.act"), "actor\r\n");
}

// The clock set back: the new copy's name says it is the oldest, and it stays all the same; the
// oldest of the others goes.
TEST_F(ReplacedOperatives, TheNewCopyStaysWhenTheClockWasSetBack) {
    WriteBytes(Game() / "data/actor/Smith.act", "actor\r\n");
    // A full set of complete copies made by hand, one a minute.
    for (int minute = 0; minute < static_cast<int>(kKeptBackups); ++minute) {
        const fs::path folder =
            ReplacedOperativesFolder() /
            BackupFolderName(2026, 12, 1, minute / 60, minute % 60, 0, "Smith");
        fs::create_directories(folder);
        WriteBytes(folder / kCompleteCopiesMarker, "");
    }
    std::tm past = When();
    // Only the year changes, so the new folder's name sorts before all those made above.
    past.tm_year = 1990 - 1900;
    EXPECT_EQ(KeepReplacedOperative(Game(), "Smith", "Smith", past), "");
    const fs::path kept = ReplacedOperativesFolder() / "1990-12-15 14-05-09 Smith";
    EXPECT_TRUE(fs::exists(kept / "Smith.act"));
    // The copy from minute 0 is the oldest apart from the new one and makes room for it; the copy
    // from minute 1 must survive, which shows that just one was dropped.
    EXPECT_FALSE(fs::exists(ReplacedOperativesFolder() / "2026-12-01 00-00-00 Smith"));
    EXPECT_TRUE(fs::exists(ReplacedOperativesFolder() / "2026-12-01 00-01-00 Smith"));
    std::size_t folders = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(ReplacedOperativesFolder()))
        ++folders;
    // A full set, plus the new copy, less the one dropped, is a full set again.
    EXPECT_EQ(folders, kKeptBackups);
}

// A last name that ends in a blank or a dot keeps its folder findable under the name made.
TEST_F(ReplacedOperatives, ANameEndingInABlankOrADotIsKeptUnderItsCodedName) {
    // Windows drops blanks and dots at the end of a name, so a folder called that would be made
    // under another name. The trailing dot and blank therefore become %2E and %20 in the folder's
    // name, while the file inside keeps them, as its name ends in .act.
    WriteBytes(Game() / "data/actor/Brown. .act", "actor\r\n");
    EXPECT_EQ(KeepReplacedOperative(Game(), "Brown. ", "Brown. ", When()), "");
    EXPECT_EQ(ReadBytes(ReplacedOperativesFolder() / "2026-12-15 14-05-09 Brown%2E%20" /
                        "Brown. .act"),
              "actor\r\n");
}

}  // namespace
}  // namespace corvantis
