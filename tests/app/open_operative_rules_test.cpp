/*
 * Checks how a chosen actor file is judged and what the player is told about it.
 * CheckChosenOperative takes the game folder and the chosen path and answers with a refusal, a
 * last name, a file name and possibly another game folder to switch to. The tests go from accepted
 * files through the refusals to files of another game, and end with the messages shown after
 * opening. They write no actor files themselves, but they do set up folders, because a missing
 * data/actor changes the answer.
 */
#include "open_operative_rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "../files/temp_game_folder.h"
#include "path_display.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;

// The expected refusal for a file with the wrong extension or in the wrong place. The paths go
// through the display helpers, so the text fits the system running the test.
std::string RefusalFor(const fs::path& actorFolder) {
    return "Please choose an operative's actor file (.act) in the folder\n" +
           PathForPlayer(actorFolder) + "\n\nAn actor file in another game's " +
           GamePathForPlayer("data/actor") + " folder opens that game's operative.";
}

TEST(OpenOperativeRules, AnActorFileOfTheGamesActorFolderMayBeOpened) {
    testing::TempGameFolder game;
    // The extension counts in any letter case. The file name keeps its UTF-8 form, where the
    // accented e takes two bytes, while the last name holds it as the single byte E9.
    const struct {
        const char* file;
        const char* lastName;
    } cases[] = {
        {"Smith.act", "Smith"},
        {"O'Hara.ACT", "O'Hara"},
        {"Caf\u00e9.Act", "Caf\xe9"},
    };
    for (const auto& c : cases) {
        const OperativeChoice choice =
            CheckChosenOperative(game.root(), game.root() / "data" / "actor" / fs::u8path(c.file));
        EXPECT_TRUE(choice.refusal.empty()) << c.file << ": " << choice.refusal;
        EXPECT_EQ(choice.lastName, c.lastName) << c.file;
        EXPECT_EQ(choice.fileName, c.file);
    }
    // The same folder reached another way is still the actor folder.
    const OperativeChoice roundabout = CheckChosenOperative(
        game.root(), game.root() / "data" / "text" / ".." / "actor" / "Smith.act");
    EXPECT_TRUE(roundabout.refusal.empty()) << roundabout.refusal;
}

TEST(OpenOperativeRules, OtherFilesAndFoldersAreRefusedWithTheActorFolderNamed) {
    testing::TempGameFolder game;
    testing::TempFolder elsewhere;
    const fs::path actors = game.root() / "data" / "actor";
    // The first three lie in the right folder but do not end in .act: "Smith.act.txt" ends in .txt
    // and "act" has no extension. The other three end in .act but do not lie directly in a
    // data/actor folder.
    for (const fs::path& chosen : {actors / "Smith.bio", actors / "Smith.act.txt", actors / "act",
                                   elsewhere.path() / "Smith.act", game.root() / "Smith.act",
                                   actors / "missing" / "Smith.act"}) {
        const OperativeChoice choice = CheckChosenOperative(game.root(), chosen);
        EXPECT_EQ(choice.refusal, RefusalFor(actors)) << chosen;
        EXPECT_TRUE(choice.lastName.empty());
    }
    // Without an actor folder nothing can be opened; the chooser starts in the game folder.
    testing::TempFolder bare;
    // The chosen path has the right form, but this game folder has no data/actor, so the message
    // starts with that instead of asking for another file.
    EXPECT_EQ(
        CheckChosenOperative(bare.path(), bare.path() / "data" / "actor" / "Smith.act").refusal,
        "The game folder\n" + PathForPlayer(bare.path()) + "\nhas no " +
            GamePathForPlayer("data/actor") +
            " folder, so it holds no operative to open.\n\nAn actor file in another game's " +
            GamePathForPlayer("data/actor") + " folder opens that game's operative.");
    EXPECT_EQ(OperativeChooserFolder(bare.path()), bare.path());
    EXPECT_EQ(OperativeChooserFolder(game.root()), actors);
}

TEST(OpenOperativeRules, AFileWithoutALastNameIsRefused) {
    testing::TempGameFolder game;
    // std::filesystem sees ".act" as a stem without an extension, so a check of the extension
    // alone would take it for some other kind of file. In "  .ACT" the name before the extension
    // is only spaces, which counts as no name too.
    for (const char* file : {".act", "  .ACT"}) {
        const OperativeChoice choice =
            CheckChosenOperative(game.root(), game.root() / "data" / "actor" / file);
        EXPECT_EQ(choice.refusal, "The file " + std::string(file) +
                                      " names no operative: the game loads an operative by its "
                                      "last name, and this file has none.");
        EXPECT_TRUE(choice.lastName.empty());
    }
}

TEST(OpenOperativeRules, ANameTheSheetCannotHoldIsRefused) {
    testing::TempGameFolder game;
    // Unlike the accented e accepted above, this letter cannot be stored in the game's files, so
    // the name is refused although the file lies in the right folder.
    const OperativeChoice choice = CheckChosenOperative(
        game.root(), game.root() / "data" / "actor" / fs::u8path("\u0141ukasz.act"));
    EXPECT_EQ(choice.refusal,
              "The field \"Last name\" holds the character \"\u0141\" (U+0141), which the game's "
              "files cannot store.\n\nPlease change it, for example to a letter without an "
              "accent, and press Create Character again. No file was written.");
}

// An actor file in another game's data/actor folder (any letter case) names that game, to
// which the player may switch; no refusal comes with it.
TEST(OpenOperativeRules, AnActorFileOfAnotherGameOffersThatGame) {
    testing::TempGameFolder game;
    testing::TempGameFolder other;
    testing::TempFolder upper;
    // Made by hand in other letter case, so a match by exact spelling would miss it where the file
    // system tells cases apart.
    fs::create_directories(upper.path() / "DATA" / "Actor");
    for (const auto& [chosen, folder] :
         {std::pair{other.root() / "data" / "actor" / "Smith.act", other.root()},
          std::pair{upper.path() / "DATA" / "Actor" / "Smith.ACT", upper.path()}}) {
        const OperativeChoice choice = CheckChosenOperative(game.root(), chosen);
        // An empty refusal alone does not mean that the file belongs to the current game;
        // otherGameFolder has to be looked at as well.
        EXPECT_EQ(choice.refusal, "") << chosen;
        ASSERT_TRUE(choice.otherGameFolder.has_value()) << chosen;
        // Compares the folders on disk, so a different spelling of the same folder still passes.
        EXPECT_TRUE(fs::equivalent(*choice.otherGameFolder, folder)) << chosen;
        EXPECT_EQ(choice.lastName, "Smith");
    }
    // Its own game's actor file needs no switch.
    EXPECT_FALSE(CheckChosenOperative(game.root(), game.root() / "data/actor/Smith.act")
                     .otherGameFolder.has_value());
    EXPECT_EQ(SwitchGameFolderQuestion("Smith.act", other.root()),
              "The operative Smith.act belongs to the game folder\n" + PathForPlayer(other.root()) +
                  "\n\nSwitch to that game folder and open the operative? New characters are "
                  "then written there too.");
}

// A chosen file belongs to the game its path names: links on the way are not followed.
TEST(OpenOperativeRules, AChosenFileBelongsToTheGameItsPathNames) {
    testing::TempFolder scratch;
    // With the scratch folder's own links resolved, the link made below is the only one in these
    // paths.
    const fs::path root = fs::canonical(scratch.path());
    // The link's target lies under "stuff" and not "data", so following the link would lose the
    // data/actor ending that marks a game.
    fs::create_directories(root / "elsewhere/stuff/actor");
    fs::create_directories(root / "linked/data");
    std::error_code error;
    // The overload with an error code does not throw, so a system that refuses links leads to a
    // skipped test and not a failed one.
    fs::create_directory_symlink(root / "elsewhere/stuff/actor", root / "linked/data/actor", error);
    if (error) GTEST_SKIP() << "this system makes no links: " << error.message();
    // The second row must be tidied as text, giving linked/data/actor; on disk, ".." after the
    // link would lead to elsewhere/stuff. The folder "g" of the third row is never created, so
    // both functions have to work from the path alone.
    const struct {
        fs::path chosen;
        fs::path file;
        fs::path game;
    } rows[] = {
        {root / "linked/data/actor/Smith.act", root / "linked/data/actor/Smith.act",
         root / "linked"},
        {root / "linked/data/./actor/../actor/Smith.act", root / "linked/data/actor/Smith.act",
         root / "linked"},
        {root / "g/data/actor/Smith.act", root / "g/data/actor/Smith.act", root / "g"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(OperativeFilePath(row.chosen), row.file) << row.chosen;
        EXPECT_EQ(OperativeGameFolder(row.chosen), row.game) << row.chosen;
    }
    testing::TempGameFolder game;
    const OperativeChoice choice =
        CheckChosenOperative(game.root(), root / "linked/data/actor/Smith.act");
    EXPECT_EQ(choice.refusal, "");
    // Compared by spelling, unlike the check with fs::equivalent above, because here the path
    // itself must be the one the player chose.
    EXPECT_EQ(choice.otherGameFolder, std::optional<fs::path>(root / "linked"));
}

TEST(OpenOperativeRules, MessagesNameTheOperativeWithoutFourDots) {
    EXPECT_EQ(OperativeNotOpenedMessage("Smith.act", "no actor file"),
              "The operative Smith.act could not be opened: no actor file");
    // Nothing to report gives an empty text, so the caller can tell that there is no message to
    // show.
    EXPECT_EQ(OperativeOpenedWithNotesMessage("Jane Smith", "Smith.act", {}, {}), "");
    EXPECT_EQ(OperativeOpenedWithNotesMessage("Jane Smith", "Smith.act", {"one", "two"}, {}),
              "The operative Jane Smith was opened, but not everything could be taken over as it "
              "was:\n\none\ntwo");
    // A name of spaces only would leave a gap in the sentence, so the file name takes its place.
    EXPECT_EQ(OperativeOpenedWithNotesMessage(" ", "Smith.act", {}, {"cut"}),
              "The operative Smith.act was opened, but not everything could be taken over as it "
              "was:\n\ncut");
    // One relative path and one absolute path, both outside the game's actor folder, so each gives
    // a refusal to search.
    for (const fs::path& chosen : {fs::path("x.txt"), fs::path("/nowhere/Smith.act")}) {
        testing::TempGameFolder game;
        const std::string refusal = CheckChosenOperative(game.root(), chosen).refusal;
        EXPECT_EQ(refusal.find("...."), std::string::npos) << refusal;
    }
    EXPECT_EQ(kOpenOperativeTitle, "Open Operative");
    EXPECT_EQ(kOperativeFilterName, "Operatives (*.act)");
}

// Groups with a blank line between them: what the files said, the skills in one line, what the
// sheet could not hold; nothing twice.
TEST(OpenOperativeRules, NotesComeGroupedWithTheSkillsInOneLine) {
    // The piece that the skill warnings share. What stands before it gives the skill and the value
    // read, what follows gives the new value: Aggression as "x" with 50 after it becomes
    // Aggression as "x" (now 50).
    const std::string skill = ", which is not a number from 10 to 100; it was set to ";
    const std::vector<std::string> warnings{
        "data/actor/Smith.act gives Aggression as \"x\"" + skill + "50.",
        "data/actor/Smith.act has no sex line; the sheet shows Male.",
        "data/actor/Smith.act gives Self-Control as \"300\"" + skill + "100.",
        "data/actor/Smith.act has no sex line; the sheet shows Male.",
        "data/actor/Smith.act gives Stealth as \"-4\"" + skill + "10.",
    };
    const std::vector<std::string> notes{
        "Character history: only the first 500 characters fit in the field (each line break "
        "counts as two).",
        "Height: only the first 3 characters fit in the field."};
    // The sex line comes twice in the warnings but once here, and ahead of the skills although
    // Aggression was reported first. A blank line parts the groups, while the two notes are parted
    // by a single line break.
    EXPECT_EQ(OperativeOpenedWithNotesMessage("Jane Smith", "Smith.act", warnings, notes),
              "The operative Jane Smith was opened, but not everything could be taken over as it "
              "was:\n\n"
              "data/actor/Smith.act has no sex line; the sheet shows Male.\n\n"
              "data/actor/Smith.act gives skills that are not numbers from 10 to 100: Aggression "
              "as \"x\" (now 50), Self-Control as \"300\" (now 100) and Stealth as \"-4\" (now "
              "10).\n\n" +
                  notes[0] + "\n" + notes[1]);
}

}  // namespace
}  // namespace corvantis
