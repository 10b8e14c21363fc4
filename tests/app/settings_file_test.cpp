#include "settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "configuration_sandbox.h"
#include "path_display.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

#ifdef _WIN32
constexpr const char* kLineEnd = "\r\n";
#else
constexpr const char* kLineEnd = "\n";
#endif

TEST(SettingsFile, LivesInTheProgramsFolderOfTheConfigurationFolder) {
    testing::ConfigurationSandbox sandbox;
    EXPECT_EQ(SettingsFilePath(), sandbox.Folder() / "corvantis-character-creator" / "settings.ini");
}

TEST(SettingsFile, KeepsTheFolderInOneSectionAndForgetsItWithAnEmptyFile) {
    testing::ConfigurationSandbox sandbox;
    EXPECT_EQ(ReadGameFolderSetting(), std::nullopt);  // no file yet
    const fs::path folder = sandbox.Folder() / "My Games" / "Corvantis";
    ASSERT_TRUE(WriteGameFolderSetting(folder));
    EXPECT_EQ(ReadBytes(SettingsFilePath()), std::string("[General]") + kLineEnd + "gameFolder=" +
                                                 PathForPlayer(folder) + kLineEnd);
    EXPECT_EQ(ReadGameFolderSetting(), folder);
    ASSERT_TRUE(WriteGameFolderSetting(std::nullopt));
    EXPECT_EQ(ReadBytes(SettingsFilePath()), "");
    EXPECT_EQ(ReadGameFolderSetting(), std::nullopt);
}

TEST(SettingsFile, ASettingsFileThatIsNotOneIsIgnored) {
    testing::ConfigurationSandbox sandbox;
    fs::create_directories(SettingsFilePath().parent_path());
    WriteBytes(SettingsFilePath(),
               "[General]\ngameFolder=/games/c\n" + std::string(100 * 1024, ';'));
    EXPECT_EQ(ReadGameFolderSetting(), std::nullopt);  // too large
    fs::remove(SettingsFilePath());
    fs::create_directory(SettingsFilePath());
    EXPECT_EQ(ReadGameFolderSetting(), std::nullopt);  // a folder
    EXPECT_FALSE(WriteGameFolderSetting(sandbox.Folder()));
}

#ifndef _WIN32
TEST(SettingsFile, ASettingsFileBehindALinkIsReplacedWhereItLies) {
    testing::ConfigurationSandbox sandbox;
    const fs::path real = sandbox.Folder() / "dotfiles" / "settings.ini";
    fs::create_directories(real.parent_path());
    fs::create_directories(SettingsFilePath().parent_path());
    WriteBytes(real, "[General]\ngameFolder=/old\n");
    fs::create_symlink(real, SettingsFilePath());
    ASSERT_TRUE(WriteGameFolderSetting(fs::path("/new")));
    EXPECT_TRUE(fs::is_symlink(SettingsFilePath()));
    EXPECT_EQ(ReadBytes(real), "[General]\ngameFolder=/new\n");
}
#endif

}  // namespace
}  // namespace corvantis
