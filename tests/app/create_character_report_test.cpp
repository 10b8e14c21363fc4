/*
 * Checks the text that tells the user which files of a new character were written and which were
 * not. Each report test fills a CreateCharacterResult by hand and passes it to
 * UnwrittenFilesMessage with the game folder, so no disk is touched; the last test does the same
 * for OperativeLockMessage. Expected paths go through Native, because the messages show them with
 * the system's own separator.
 */
#include "create_character_report.h"

#include <gtest/gtest.h>

#include <string>

namespace corvantis {
namespace {

// A path as the system separates its parts.
std::string Native(std::string path) {
#ifdef _WIN32
    // On Windows "data/actor/Smith.act" becomes "data\actor\Smith.act"; elsewhere the text comes
    // back unchanged.
    for (char& c : path)
        if (c == '/') c = '\\';
#endif
    return path;
}

#ifdef _WIN32
const std::string kGameText = "C:/games/corvantis";
#else
const std::string kGameText = "/games/corvantis";
#endif
// Built from kGameText, which must stay defined above it: constants of one file are initialised in
// the order they stand.
const std::filesystem::path kGame = kGameText;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(CreateCharacterReport, SomeWrittenGivesOneLinePerReasonThenTheFilesWritten) {
    CreateCharacterResult result;
    // Each entry gives the kind of file, its path, whether it was written and, if not, why. The
    // profile's path is already relative and must be shown as it stands, while the other two lose
    // the game folder in front.
    result.files = {
        {GameFile::Actor, kGame / "data/actor/Smith.act", true, ""},
        {GameFile::Biography, kGame / "data/text/bios/english/Smith.bio", false,
         "the folder data/text/bios/english does not exist"},
        {GameFile::Profile, "data/text/profile/english/Smith.prf", false, "it is read-only"},
    };
    const std::string message = UnwrittenFilesMessage(result, kGame);
    // The whole text is compared, so order and blank lines count too: the unwritten files come
    // first, although the written actor file heads the result.
    const std::string expected =
        "The character was not created completely.\n\n"
        "Game folder: " +
        Native(kGameText) +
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
    const std::string message = UnwrittenFilesMessage(result, kGame);
    // Searching backwards from position 0 can match at the very start alone, so a result of 0
    // means the message begins with this text.
    EXPECT_EQ(
        message.rfind("No file was written.\n\nGame folder: " + Native(kGameText) + "\n\n", 0), 0u)
        << message;
    EXPECT_FALSE(Contains(message, "not created completely")) << message;
    EXPECT_FALSE(Contains(message, "Written:")) << message;
    // First and last place being equal means the reason does not appear twice; that it appears at
    // all is shown by the next check.
    EXPECT_EQ(message.find("the folder data does not exist"),
              message.rfind("the folder data does not exist"))
        << message;
    EXPECT_TRUE(Contains(message, "\nActor file (" + Native("data/actor/Smith.act") +
                                      "), Biography (" +
                                      Native("data/text/bios/english/Smith.bio") +
                                      "): the folder data does not exist\n"))
        << message;
    const std::string ending = "\nProfile (" + Native("data/text/profile/english/Smith.prf") +
                               "): the disk is full\n\n"
                               "To use another game folder, choose File > Game Folder...";
    // Stops the test if the message is too short, since the unsigned subtraction below would wrap
    // round and substr would throw.
    ASSERT_GE(message.size(), ending.size());
    EXPECT_EQ(message.substr(message.size() - ending.size()), ending) << message;
}

// A missing folder asks whether the program runs in the game's folder only when the game folder
// is the one it was started in, and only of the files a missing folder kept out.
TEST(CreateCharacterReport, AMissingFolderAsksAboutTheWorkingFolderOnlyWhenItIsTheGameFolder) {
    CreateCharacterResult result;
    // The last value, true, marks a file kept out by a missing folder. The profile goes without
    // it, so its reason must stay bare.
    result.files = {
        {GameFile::Actor, kGame / "data/actor/Smith.act", false, "the folder data does not exist",
         true},
        {GameFile::Biography, kGame / "data/text/bios/english/Smith.bio", false,
         "the folder data does not exist", true},
        {GameFile::Profile, kGame / "data/text/profile/english/Smith.prf", false,
         "the disk is full"},
    };
    const std::string hint = " (is the program running in the game's folder?)";
    const std::string started = UnwrittenFilesMessage(result, kGame, true);
    EXPECT_TRUE(Contains(started, "): the folder data does not exist" + hint + "\n")) << started;
    // The line break straight after the reason rules out a hint on this line.
    EXPECT_TRUE(Contains(started, "): the disk is full\n")) << started;
    EXPECT_EQ(started.find(hint), started.rfind(hint)) << started;
    const std::string chosen = UnwrittenFilesMessage(result, kGame, false);
    EXPECT_FALSE(Contains(chosen, hint)) << chosen;
    // Leaving out the last argument must mean the same as false.
    EXPECT_EQ(chosen, UnwrittenFilesMessage(result, kGame));
}

TEST(CreateCharacterReport, AFileOutsideTheGameFolderIsShownInFull) {
    CreateCharacterResult result;
    // Beside the game folder, not in it: for /games/corvantis this is /games/other/Smith.act.
    const std::filesystem::path elsewhere = kGame.parent_path() / "other/Smith.act";
    result.files = {{GameFile::Actor, elsewhere, false, "it is read-only"}};
    const std::string message = UnwrittenFilesMessage(result, kGame);
    EXPECT_TRUE(
        Contains(message, "Actor file (" + Native(elsewhere.string()) + "): it is read-only"))
        << message;
}

TEST(CreateCharacterReport, AnotherProgramWritingTheOperativeIsNamedOrWhyNoLock) {
    // An empty reason means that another program holds the lock. The name is given as UTF-8 bytes
    // and must come through unchanged.
    EXPECT_EQ(OperativeLockMessage("M\xC3\xBCller", ""),
              "Another program is writing the files of the operative M\xC3\xBCller in this game "
              "folder just now.\n\nNothing was written. Try Create Character again in a moment.");
    // The reason is passed without a full stop; the message adds it.
    const std::string failure = OperativeLockMessage("Smith", "the lock file /x could not be opened");
    EXPECT_TRUE(Contains(failure, "Smith: the lock file /x could not be opened.")) << failure;
    EXPECT_TRUE(Contains(failure, "Nothing was written")) << failure;
}

}  // namespace
}  // namespace corvantis
