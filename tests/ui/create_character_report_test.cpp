#include "create_character_report.h"

#include <QDir>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

QString Native(const char* path) {
    return QDir::toNativeSeparators(path);
}

TEST(CreateCharacterReport, NamesEachFileNotWrittenWithItsReasonThenTheOnesWritten) {
    const std::filesystem::path game = "/games/corvantis";
    CreateCharacterResult result;
    result.files = {
        {GameFile::Actor, game / "data/actor/Smith.act", true, ""},
        {GameFile::Biography, game / "data/text/bios/english/Smith.bio", false,
         "the folder data/text/bios/english does not exist"},
        {GameFile::Profile, "data/text/profile/english/Smith.prf", false, "it is read-only"},
    };
    const QString message = UnwrittenFilesMessage(result, game);
    const QString notWritten =
        "Not written:\nBiography (" + Native("data/text/bios/english/Smith.bio") +
        "): the folder data/text/bios/english does not exist\nProfile (" +
        Native("data/text/profile/english/Smith.prf") + "): it is read-only\n";
    EXPECT_TRUE(message.contains(notWritten)) << message.toStdString();
    EXPECT_TRUE(message.contains("Written:\nActor file (" + Native("data/actor/Smith.act") + ")\n"))
        << message.toStdString();
}

TEST(CreateCharacterReport, SaysWhenNoFileWasWritten) {
    const std::filesystem::path game = "/games/corvantis";
    CreateCharacterResult result;
    for (GameFile file : {GameFile::Actor, GameFile::Biography, GameFile::Profile})
        result.files.push_back({file, game / "x", false, "no data folder"});
    const QString message = UnwrittenFilesMessage(result, game);
    EXPECT_EQ(message.count("no data folder"), 3);
    EXPECT_TRUE(message.contains("Written:\nnone\n")) << message.toStdString();
}

TEST(CreateCharacterReport, NamesTheGameFolderInFullAndHowToChooseAnother) {
    const std::filesystem::path game = "/games/corvantis";
    CreateCharacterResult result;
    result.files.push_back({GameFile::Actor, game / "data/actor/Smith.act", false, "no folder"});
    const QString message = UnwrittenFilesMessage(result, game);
    EXPECT_TRUE(message.contains(Native("/games/corvantis"))) << message.toStdString();
    EXPECT_TRUE(message.endsWith("To use another game folder, choose File > Game Folder..."))
        << message.toStdString();
}

}  // namespace
}  // namespace corvantis
