#include "open_operative_rules.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../files/temp_game_folder.h"
#include "path_display.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;

std::string RefusalFor(const fs::path& actorFolder) {
    return "Please choose an operative's actor file (.act) in the folder " +
           PathForPlayer(actorFolder) +
           ".\n\nTo open an operative of another game folder, choose that folder first with "
           "File > Game Folder....";
}

TEST(OpenOperativeRules, AnActorFileOfTheGamesActorFolderMayBeOpened) {
    testing::TempGameFolder game;
    const struct {
        const char* file;
        const char* lastName;
    } cases[] = {
        {"Smith.act", "Smith"},
        {"O'Hara.ACT", "O'Hara"},
        {"Caf\u00e9.Act", "Caf\xe9"},
        {".act", ""},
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
    for (const fs::path& chosen : {actors / "Smith.bio", actors / "Smith.act.txt", actors / "act",
                                   elsewhere.path() / "Smith.act", game.root() / "Smith.act",
                                   actors / "missing" / "Smith.act"}) {
        const OperativeChoice choice = CheckChosenOperative(game.root(), chosen);
        EXPECT_EQ(choice.refusal, RefusalFor(actors)) << chosen;
        EXPECT_TRUE(choice.lastName.empty());
    }
    // Without an actor folder nothing can be opened; the chooser starts in the game folder.
    testing::TempFolder bare;
    EXPECT_EQ(
        CheckChosenOperative(bare.path(), bare.path() / "data" / "actor" / "Smith.act").refusal,
        RefusalFor(bare.path() / "data" / "actor"));
    EXPECT_EQ(OperativeChooserFolder(bare.path()), bare.path());
    EXPECT_EQ(OperativeChooserFolder(game.root()), actors);
}

TEST(OpenOperativeRules, ANameTheSheetCannotHoldIsRefused) {
    testing::TempGameFolder game;
    const OperativeChoice choice = CheckChosenOperative(
        game.root(), game.root() / "data" / "actor" / fs::u8path("\u0141ukasz.act"));
    EXPECT_EQ(choice.refusal,
              "The field \"Last name\" holds the character \"\u0141\" (U+0141), which the game's "
              "files cannot store.\n\nPlease change it, for example to a letter without an "
              "accent, and press Create Character again. No file was written.");
}

TEST(OpenOperativeRules, MessagesNameTheFile) {
    EXPECT_EQ(OperativeNotOpenedMessage("Smith.act", "no actor file"),
              "The operative Smith.act could not be opened: no actor file");
    EXPECT_EQ(OperativeOpenedWithNotesMessage("Smith.act", {}), "");
    EXPECT_EQ(OperativeOpenedWithNotesMessage("Smith.act", {"one", "two"}),
              "The operative Smith.act was opened, but not everything could be taken over as it "
              "was:\n\none\ntwo");
    EXPECT_EQ(kOpenOperativeTitle, "Open Operative");
    EXPECT_EQ(kOperativeFilterName, "Operatives (*.act)");
}

}  // namespace
}  // namespace corvantis
