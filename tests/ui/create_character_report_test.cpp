/*
 * Checks the text that UnwrittenFilesMessage builds from the per-file results of creating a
 * character. One test compares a whole message for a partly written character; the other checks
 * the pieces that change when nothing was written, above all that files failing for the same
 * reason share a line. Each result is filled in by hand, so no file is touched.
 */
#include "create_character_report.h"

#include <QDir>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

// On Windows this turns "/" into "\"; elsewhere the path stays as it is. Expected texts go through
// it so that they hold on either.
QString Native(const char* path) {
    return QDir::toNativeSeparators(path);
}

const std::filesystem::path kGame = "/games/corvantis";

TEST(CreateCharacterReport, SomeWrittenGivesOneLinePerReasonThenTheFilesWritten) {
    CreateCharacterResult result;
    // The first two paths lie under kGame and are expected relative to it; the third is relative
    // already and is expected unchanged.
    result.files = {
        {GameFile::Actor, kGame / "data/actor/Smith.act", true, ""},
        {GameFile::Biography, kGame / "data/text/bios/english/Smith.bio", false,
         "the folder data/text/bios/english does not exist"},
        {GameFile::Profile, "data/text/profile/english/Smith.prf", false, "it is read-only"},
    };
    const QString message = UnwrittenFilesMessage(result, kGame);
    // Failures come before successes: the actor file is first in the result but last in the
    // message.
    const QString expected =
        "The character was not created completely.\n\n"
        "Game folder: " +
        Native("/games/corvantis") +
        "\n\n"
        "Not written:\n"
        "Biography (" +
        Native("data/text/bios/english/Smith.bio") +
        "): the folder data/text/bios/english does not exist\n"
        "Profile (" +
        Native("data/text/profile/english/Smith.prf") +
        "): it is read-only\n\n"
        "Written:\n"
        "Actor file (" +
        Native("data/actor/Smith.act") +
        ")\n\n"
        "To use another game folder, choose File > Game Folder...";
    EXPECT_EQ(message, expected);
}

TEST(CreateCharacterReport, NoneWrittenSaysSoAndNamesAReasonSharedByTheFilesOnce) {
    CreateCharacterResult result;
    result.files = {
        {GameFile::Actor, kGame / "data/actor/Smith.act", false, "the folder data does not exist"},
        {GameFile::Biography, kGame / "data/text/bios/english/Smith.bio", false,
         "the folder data does not exist"},
        {GameFile::Profile, kGame / "data/text/profile/english/Smith.prf", false,
         "the disk is full"},
    };
    const QString message = UnwrittenFilesMessage(result, kGame);
    EXPECT_TRUE(message.startsWith(
        "No file was written.\n\nGame folder: " + Native("/games/corvantis") + "\n\n"))
        << message.toStdString();
    EXPECT_FALSE(message.contains("not created completely")) << message.toStdString();
    EXPECT_FALSE(message.contains("Written:")) << message.toStdString();
    EXPECT_EQ(message.count("the folder data does not exist"), 1) << message.toStdString();
    // The leading newline shows that the shared line starts with the actor file, and the comma
    // that the biography joins it before the one reason.
    EXPECT_TRUE(message.contains("\nActor file (" + Native("data/actor/Smith.act") +
                                 "), Biography (" + Native("data/text/bios/english/Smith.bio") +
                                 "): the folder data does not exist\n"))
        << message.toStdString();
    // Matching up to the end also shows that nothing stands between the last reason and the
    // closing hint.
    EXPECT_TRUE(message.endsWith("\nProfile (" + Native("data/text/profile/english/Smith.prf") +
                                 "): the disk is full\n\n"
                                 "To use another game folder, choose File > Game Folder..."))
        << message.toStdString();
}

}  // namespace
}  // namespace corvantis
