#include "operative_backup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_game_folder.h"
#include "temporary_files.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using testing::ListFiles;
using testing::ReadBytes;
using testing::WriteBytes;

// Every byte value, CR LF and a lone CR among them: what comes back must be identical.
std::string AwkwardBytes(char seed) {
    std::string bytes = "\"Jane Smith\" // Actor Name\r\n\r";
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b ^ seed);
    return bytes;
}

class OperativeBackup : public ::testing::Test {
protected:
    void SetUp() override {
        WriteBytes(Game() / "data/actor/Smith.act", AwkwardBytes(1));
        WriteBytes(Game() / "data/text/bios/english/Smith.bio", AwkwardBytes(2));
        WriteBytes(Game() / "data/text/profile/english/Smith.prf", AwkwardBytes(3));
    }
    fs::path Game() const { return m_game.root(); }
    fs::path Backups() const { return m_data.path() / "replaced"; }
    std::vector<fs::path> Files() const {
        return {Game() / "data/actor/Smith.act", Game() / "data/text/bios/english/Smith.bio",
                Game() / "data/text/profile/english/Smith.prf"};
    }
    std::vector<std::string> BackupNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Backups()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testing::TempGameFolder m_game;
    testing::TempFolder m_data;
};

TEST_F(OperativeBackup, NamesTheFolderByTimeAndLastName) {
    EXPECT_EQ(BackupFolderName(2026, 12, 15, 9, 5, 7, "Smith"), "2026-12-15 09-05-07 Smith");
    EXPECT_EQ(BackupFolderName(1999, 1, 2, 23, 59, 59, "van der Berg"),
              "1999-01-02 23-59-59 van der Berg");
}

TEST_F(OperativeBackup, KeepsTheFilesByteIdenticalInANewFolder) {
    const BackupOutcome outcome = BackUpFiles(Files(), Backups(), "2026-12-15 09-05-07 Smith");
    ASSERT_TRUE(outcome.kept) << outcome.reason;
    EXPECT_EQ(outcome.folder, Backups() / "2026-12-15 09-05-07 Smith");
    EXPECT_EQ(ListFiles(outcome.folder),
              (std::vector<std::string>{kCompleteCopiesMarker, "Smith.act", "Smith.bio",
                                        "Smith.prf"}));
    EXPECT_EQ(ReadBytes(outcome.folder / "Smith.act"), AwkwardBytes(1));
    EXPECT_EQ(ReadBytes(outcome.folder / "Smith.bio"), AwkwardBytes(2));
    EXPECT_EQ(ReadBytes(outcome.folder / "Smith.prf"), AwkwardBytes(3));
    // The originals are untouched.
    EXPECT_EQ(ReadBytes(Files()[0]), AwkwardBytes(1));

    // The same second again: a folder of its own.
    const BackupOutcome again = BackUpFiles(Files(), Backups(), "2026-12-15 09-05-07 Smith");
    ASSERT_TRUE(again.kept) << again.reason;
    EXPECT_EQ(again.folder, Backups() / "2026-12-15 09-05-07 Smith (2)");
    EXPECT_EQ(ReadBytes(again.folder / "Smith.prf"), AwkwardBytes(3));
}

TEST_F(OperativeBackup, KeepsOnlyTheNewestFolders) {
    fs::create_directories(Backups() / "notes");  // not the program's: stays
    WriteBytes(Backups() / "2000-01-01 00-00-00 file", "x");
    for (int day = 1; day <= 5; ++day) {
        const std::string name = BackupFolderName(2026, 1, day, 12, 0, 0, "Smith");
        ASSERT_TRUE(BackUpFiles({Files()[0]}, Backups(), name, 3).kept) << day;
    }
    EXPECT_EQ(BackupNames(), (std::vector<std::string>{
                                 "2000-01-01 00-00-00 file", "2026-01-03 12-00-00 Smith",
                                 "2026-01-04 12-00-00 Smith", "2026-01-05 12-00-00 Smith", "notes"}));
    // A clock set back: the new folder sorts first, and stays all the same.
    ASSERT_TRUE(BackUpFiles({Files()[0]}, Backups(), "1990-01-01 00-00-00 Smith", 3).kept);
    EXPECT_EQ(BackupNames(), (std::vector<std::string>{
                                 "1990-01-01 00-00-00 Smith", "2000-01-01 00-00-00 file",
                                 "2026-01-04 12-00-00 Smith", "2026-01-05 12-00-00 Smith", "notes"}));
    EXPECT_EQ(kKeptBackups, 100u);
}

// Windows drops blanks and dots at the end of a folder's name; they are written so that the
// folder keeps the name it was made with, on every system alike.
TEST_F(OperativeBackup, WritesBlanksAndDotsAtTheEndOfTheNameAsCodes) {
    struct Case {
        const char* lastName;
        const char* folder;
    };
    const Case cases[] = {
        {"Smith", "2026-12-15 09-05-07 Smith"},
        {"Smith ", "2026-12-15 09-05-07 Smith%20"},
        {"Brown. ", "2026-12-15 09-05-07 Brown%2E%20"},
        {"Smith..", "2026-12-15 09-05-07 Smith%2E%2E"},
        {"J. R. Smith", "2026-12-15 09-05-07 J. R. Smith"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastName);
        const std::string name = BackupFolderName(2026, 12, 15, 9, 5, 7, c.lastName);
        EXPECT_EQ(name, c.folder);
        const BackupOutcome outcome = BackUpFiles(Files(), Backups(), name);
        ASSERT_TRUE(outcome.kept) << outcome.reason;
        EXPECT_EQ(outcome.folder.filename().string(), c.folder);
        EXPECT_TRUE(fs::is_directory(Backups() / c.folder));
    }
}

// " (10)" is newer than " (9)", whatever their texts' order.
TEST_F(OperativeBackup, NumberedFoldersAgeByTheirNumber) {
    const std::string name = BackupFolderName(2026, 1, 1, 12, 0, 0, "Smith");
    for (int copy = 1; copy <= 11; ++copy)
        ASSERT_TRUE(BackUpFiles({Files()[0]}, Backups(), name).kept) << copy;
    ASSERT_TRUE(
        BackUpFiles({Files()[0]}, Backups(), BackupFolderName(2026, 1, 2, 12, 0, 0, "Smith"), 3)
            .kept);
    EXPECT_EQ(BackupNames(), (std::vector<std::string>{"2026-01-01 12-00-00 Smith (10)",
                                                       "2026-01-01 12-00-00 Smith (11)",
                                                       "2026-01-02 12-00-00 Smith"}));
}

// Only folders the program completed are counted and removed: a player's own folder stays,
// however its name begins and whatever it holds.
TEST_F(OperativeBackup, APlayersOwnFolderIsNeverTouched) {
    const fs::path own = Backups() / "2000-01-01 00-00-00 my notes";
    fs::create_directories(own);
    WriteBytes(own / "Smith.act", "my own copy");
    fs::create_directories(Backups() / "2000-01-02 00-00-00 empty");
    for (int day = 1; day <= 4; ++day)
        ASSERT_TRUE(
            BackUpFiles(Files(), Backups(), BackupFolderName(2026, 1, day, 0, 0, 0, "Smith"), 2)
                .kept);
    EXPECT_EQ(BackupNames(),
              (std::vector<std::string>{"2000-01-01 00-00-00 my notes", "2000-01-02 00-00-00 empty",
                                        "2026-01-03 00-00-00 Smith",
                                        "2026-01-04 00-00-00 Smith"}));
    EXPECT_EQ(ReadBytes(own / "Smith.act"), "my own copy");
}

// A copy interrupted by a kill leaves a folder without the mark of completion. It is removed at
// the next copy once its process is gone, and never counts towards the folders kept; one still
// being made by a running program stays.
TEST_F(OperativeBackup, HalfMadeFoldersAreRemovedAndNotCounted) {
    // A number no process has on any system.
    const std::string gone = "99999999999";
    const auto halfMade = [&](const std::string& name, const char* file, const std::string& bytes) {
        fs::create_directories(Backups() / name);
        WriteBytes(Backups() / name / "Smith.act", "part");
        WriteBytes(Backups() / name / file, bytes);
    };
    halfMade("2026-01-05 00-00-00 Smith", kCopiesInProgressMarker, gone + "\r\n");
    halfMade("2026-01-06 00-00-00 Smith", ".Smith.bio.cc-save-99999999999-1.tmp", "par");
    halfMade("2026-01-07 00-00-00 Smith", kCopiesInProgressMarker,
             std::to_string(CurrentProcessId()) + "\r\n");
    ASSERT_TRUE(BackUpFiles(Files(), Backups(), "2026-01-01 00-00-00 Smith", 3).kept);
    ASSERT_TRUE(BackUpFiles(Files(), Backups(), "2026-01-02 00-00-00 Smith", 3).kept);
    EXPECT_EQ(BackupNames(), (std::vector<std::string>{"2026-01-01 00-00-00 Smith",
                                                       "2026-01-02 00-00-00 Smith",
                                                       "2026-01-07 00-00-00 Smith"}));
    // The third complete one is within the three kept: the one being made does not count.
    ASSERT_TRUE(BackUpFiles(Files(), Backups(), "2026-01-03 00-00-00 Smith", 3).kept);
    EXPECT_EQ(BackupNames().size(), 4u);
    EXPECT_FALSE(fs::exists(Backups() / "2026-01-03 00-00-00 Smith" / kCopiesInProgressMarker));
}

TEST_F(OperativeBackup, AFileGoneMeanwhileIsSkipped) {
    fs::remove(Files()[1]);
    const BackupOutcome outcome = BackUpFiles(Files(), Backups(), "x");
    ASSERT_TRUE(outcome.kept) << outcome.reason;
    EXPECT_EQ(ListFiles(outcome.folder),
              (std::vector<std::string>{kCompleteCopiesMarker, "Smith.act", "Smith.prf"}));
}

// Whatever goes wrong, the replace is told why and no half-made backup folder remains.
TEST_F(OperativeBackup, AFailureLeavesNoHalfMadeFolder) {
    struct Case {
        const char* what;
        void (*prepare)(const fs::path& backups, const fs::path& elsewhere);
        SaveOptions options;
        const char* reasonPart;
    };
    const Case cases[] = {
        {"a full disk", [](const fs::path&, const fs::path&) {}, SaveOptions{100, nullptr},
         "Smith.act"},
        {"a file in the folder's place",
         [](const fs::path& backups, const fs::path&) { WriteBytes(backups, "x"); }, {},
         "not a folder"},
        {"a link in the folder's place",
         [](const fs::path& backups, const fs::path& elsewhere) {
             fs::create_directory_symlink(elsewhere, backups);
         },
         {}, "link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempFolder data;
        testing::TempFolder elsewhere;
        const fs::path backups = data.path() / "replaced";
#ifdef _WIN32
        if (std::string(c.what) == "a link in the folder's place") continue;  // needs privileges
#endif
        c.prepare(backups, elsewhere.path());
        const BackupOutcome outcome = BackUpFiles(Files(), backups, "x", kKeptBackups, c.options);
        EXPECT_FALSE(outcome.kept);
        EXPECT_NE(outcome.reason.find(c.reasonPart), std::string::npos) << outcome.reason;
        EXPECT_FALSE(fs::exists(backups / "x"));
        EXPECT_TRUE(ListFiles(elsewhere.path()).empty());
        EXPECT_EQ(ReadBytes(Files()[0]), AwkwardBytes(1));
    }
}

#ifndef _WIN32
// A folder nobody may write in, whoever runs the tests.
TEST_F(OperativeBackup, AnUnwritableFolderIsReported) {
    const BackupOutcome outcome = BackUpFiles(Files(), "/proc/corvantis-replaced", "x");
    EXPECT_FALSE(outcome.kept);
    EXPECT_NE(outcome.reason.find("could not be made"), std::string::npos) << outcome.reason;
}
#endif

TEST_F(OperativeBackup, NoDataFolderIsReported) {
    const BackupOutcome outcome = BackUpFiles(Files(), {}, "x");
    EXPECT_FALSE(outcome.kept);
    EXPECT_FALSE(outcome.reason.empty());
}

}  // namespace
}  // namespace corvantis
