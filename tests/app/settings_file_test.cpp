/*
 * Covers the settings file that remembers the game folder: where it lies, the bytes written, and
 * what is read back. ReadGameFolderSetting gives nullopt for a missing, unreadable or unusable
 * setting, and for an unreadable file it also prints one line to stderr. Most tests first open a
 * ConfigurationSandbox, because SettingsFilePath points inside it; the checks on
 * GameFolderFromSettings work on bytes in memory and need no file.
 */
#include "settings_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "configuration_sandbox.h"
#include "path_display.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

#ifdef _WIN32
// Applies to what is written. Reading is also tested with bare line feeds on every system.
constexpr const char* kLineEnd = "\r\n";
#else
constexpr const char* kLineEnd = "\n";
#endif

TEST(SettingsFile, LivesInTheProgramsFolderOfTheConfigurationFolder) {
    testing::ConfigurationSandbox sandbox;
    EXPECT_EQ(SettingsFilePath(),
              sandbox.Folder() / "corvantis-character-creator" / "settings.ini");
}

TEST(SettingsFile, KeepsTheFolderInOneSectionAndForgetsItWithAnEmptyFile) {
    testing::ConfigurationSandbox sandbox;
    EXPECT_EQ(ReadGameFolderSetting(), std::nullopt);  // no file yet
    const fs::path folder = sandbox.Folder() / "My Games" / "Corvantis";
    ASSERT_TRUE(WriteGameFolderSetting(folder));
    // Backslashes (Windows' separators) are doubled in the file.
    std::string escaped;
    // For example, C:\Games becomes C:\\Games. Paths without backslashes pass through unchanged.
    for (const char c : PathForPlayer(folder))
        escaped += c == '\\' ? std::string(2, c) : std::string(1, c);
    EXPECT_EQ(ReadBytes(SettingsFilePath()),
              std::string("[General]") + kLineEnd + "gameFolder=" + escaped + kLineEnd);
    EXPECT_EQ(ReadGameFolderSetting(), folder);
    ASSERT_TRUE(WriteGameFolderSetting(std::nullopt));
    // Forgetting the folder leaves an empty file in place instead of removing it, and reading that
    // gives the same result as having no file.
    EXPECT_EQ(ReadBytes(SettingsFilePath()), "");
    EXPECT_EQ(ReadGameFolderSetting(), std::nullopt);
}

// A control character in the folder's value (a NUL would cut the path short) means no folder
// is remembered.
TEST(SettingsFile, AFolderWithAControlCharacterIsNoRememberedFolder) {
    const struct {
        // A doubled backslash in these literals is a single one in the file, so \\0 is the two
        // characters of an escape that only turns into a NUL when parsed. The rows with \x7f and
        // \x01 put the raw byte itself in the file.
        const char* value;  // as written in the file
        std::optional<fs::path> folder;
    } rows[] = {
        {"/games/c", fs::u8path("/games/c")},
        {"\"/games/with; semicolon\"", fs::u8path("/games/with; semicolon")},
        {"/games/caf\xc3\xa9", fs::u8path("/games/caf\xc3\xa9")},
        {"", std::nullopt},
        {"/games/c\\0/evil", std::nullopt},   // an escaped NUL
        {"/games/c\\x1/evil", std::nullopt},  // another escaped control character
        {"/games/c\\n", std::nullopt},
        {"/games/c\\t", std::nullopt},
        {"/games/c\x7f", std::nullopt},
        {"/games/c\x01", std::nullopt},
    };
    for (const auto& row : rows) {
        const std::string bytes = std::string("[General]\ngameFolder=") + row.value + "\n";
        EXPECT_EQ(GameFolderFromSettings(bytes), row.folder) << row.value;
    }
    // A raw NUL in the file too.
    EXPECT_EQ(GameFolderFromSettings(std::string("[General]\ngameFolder=/games/c\0/evil\n", 36)),
              std::nullopt);

    // The same refusal once more, this time through the file on disk.
    testing::ConfigurationSandbox sandbox;
    fs::create_directories(SettingsFilePath().parent_path());
    WriteBytes(SettingsFilePath(), "[General]\ngameFolder=/games/c\\0/evil\n");
    EXPECT_EQ(ReadGameFolderSetting(), std::nullopt);
}

TEST(SettingsFile, ASettingsFileThatIsNotOneIsIgnored) {
    testing::ConfigurationSandbox sandbox;
    fs::create_directories(SettingsFilePath().parent_path());
    // A good setting comes first and 102400 semicolons follow, so a reader that merely cut the
    // file short would still return /games/c. The whole file has to be refused.
    WriteBytes(SettingsFilePath(),
               "[General]\ngameFolder=/games/c\n" + std::string(100 * 1024, ';'));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ReadGameFolderSetting(), std::nullopt);  // too large
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "corvantis-character-creator: the settings file " +
                        PathForPlayer(SettingsFilePath()) + " could not be read; it is ignored.\n");
    // The file must go before a folder can be made under the same path.
    fs::remove(SettingsFilePath());
    fs::create_directory(SettingsFilePath());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ReadGameFolderSetting(), std::nullopt);  // a folder
    // Compared with the earlier output: both causes give the player the same line.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), said);
    // A folder at that path also stops writing, and the caller learns of it from the result.
    EXPECT_FALSE(WriteGameFolderSetting(sandbox.Folder()));
}

#ifndef _WIN32
// A pipe at the settings file's place once kept the program from ever showing its window: the
// read waited for a writer that never came.
TEST(SettingsFile, APipeAtTheSettingsFilesPlaceIsIgnoredWithoutWaiting) {
    testing::ConfigurationSandbox sandbox;
    fs::create_directories(SettingsFilePath().parent_path());
    ASSERT_EQ(::mkfifo(SettingsFilePath().c_str(), 0600), 0);
    ::testing::internal::CaptureStderr();
    // Read on a thread of its own so that the test can give up waiting; called directly, a blocked
    // read would hang the whole run.
    auto read = std::async(std::launch::async, [] { return ReadGameFolderSetting(); });
    if (read.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // Let the stuck read go (a writer appears) so the test can report instead of hanging.
        const int writer = ::open(SettingsFilePath().c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
        ADD_FAILURE() << "reading the settings waited on a pipe";
    }
    // Waits for the thread to finish, so its message is complete before stderr is collected below.
    EXPECT_EQ(read.get(), std::nullopt);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "corvantis-character-creator: the settings file " +
                  PathForPlayer(SettingsFilePath()) + " could not be read; it is ignored.\n");
}
#endif

#ifndef _WIN32
TEST(SettingsFile, ASettingsFileBehindALinkIsReplacedWhereItLies) {
    testing::ConfigurationSandbox sandbox;
    // The real file lies in another folder than the link, so replacing the link itself would leave
    // the old content here.
    const fs::path real = sandbox.Folder() / "dotfiles" / "settings.ini";
    fs::create_directories(real.parent_path());
    fs::create_directories(SettingsFilePath().parent_path());
    WriteBytes(real, "[General]\ngameFolder=/old\n");
    fs::create_symlink(real, SettingsFilePath());
    ASSERT_TRUE(WriteGameFolderSetting(fs::path("/new")));
    // Both halves matter: the link must survive the write, and the new content must be in the file
    // it points to.
    EXPECT_TRUE(fs::is_symlink(SettingsFilePath()));
    EXPECT_EQ(ReadBytes(real), "[General]\ngameFolder=/new\n");
}
#endif

}  // namespace
}  // namespace corvantis
