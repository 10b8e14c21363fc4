/*
 * Checks the dialog that asks the player for the game folder: its table of controls, the status
 * text after a search, the lines offered for choosing and the rule that decides whether it is
 * asked at start. The tests of the lines pass GameFolderChoiceLines the games found, an optional
 * current folder and, in one test, a folder chosen before, then compare texts, marks and the
 * selected index. Tests that depend on what is on disk build their folders in a TempFolder first.
 */
#include "game_folder_question.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../files/temp_game_folder.h"
#include "dialog_table_checks.h"
#include "path_display.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;

// The result points into the table's own controls, so it is valid only as long as the table is.
// The first match wins, and nullptr means that no control has the name, which callers check before
// they use it.
const DialogControl* FindControl(const DialogTable& table, const char* name) {
    for (const DialogControl& control : table.controls)
        if (std::string(control.name) == name) return &control;
    return nullptr;
}

TEST(GameFolderQuestion, TheDialogAsksWhereTheGameIsWithItsThreeAnswers) {
    const GameFolderQuestionTable& table = GameFolderQuestion();
    testing::ExpectWellFormed(table.dialog);
    EXPECT_STREQ(table.dialog.caption, "Where is the game?");
    EXPECT_EQ(table.dialog.frame, DialogFrame::FixedDialog);
    // Browse... differs from the other two by its result of 0, and only the first button is the
    // default, so Use This Folder must stay the single row with true.
    const struct {
        const char* name;
        const char* text;
        int result;
        bool isDefault;
    } buttons[] = {{kUseFolderButtonName, "Use This Folder", kOkResult, true},
                   {kBrowseButtonName, "Browse...", 0, false},
                   {kNotNowButtonName, "Not Now", kClosedResult, false}};
    for (const auto& button : buttons) {
        const DialogControl* control = FindControl(table.dialog, button.name);
        // An assertion, not an expectation: the lines below dereference the pointer.
        ASSERT_NE(control, nullptr) << button.name;
        EXPECT_EQ(control->kind, ControlKind::PushButton);
        EXPECT_EQ(control->text, button.text);
        EXPECT_EQ(control->modalResult, button.result) << button.name;
        EXPECT_EQ(control->isDefault, button.isDefault) << button.name;
    }
    const DialogControl* status = FindControl(table.dialog, kSearchStatusName);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text, "Looking for the game...");
    // The list lies inside the dialog, above the status line, clear of every other control.
    const ControlRect& list = table.listRect;
    EXPECT_GE(list.left, 0);
    EXPECT_LE(list.left + list.width, table.dialog.clientWidth);
    for (const DialogControl& control : table.dialog.controls) {
        const ControlRect& rect = control.rect;
        // Two rectangles are apart when one ends at or before the start of the other on either
        // axis. Touching edges pass: a list at left 10 with width 100 ends at 110, so a control at
        // left 110 is clear of it.
        const bool apart = rect.left >= list.left + list.width || list.left >= rect.left + rect.width ||
                           rect.top >= list.top + list.height || list.top >= rect.top + rect.height;
        EXPECT_TRUE(apart) << control.name;
    }
}

// Zero gives advice instead of a count, and one takes the singular "was", so each has its own
// expectation beside the plural.
TEST(GameFolderQuestion, TheStatusLineCountsWhatWasFound) {
    EXPECT_EQ(SearchEndedText(0),
              "No installation of the game was found. Use Browse... to choose its folder.");
    EXPECT_EQ(SearchEndedText(1), "1 installation of the game was found.");
    EXPECT_EQ(SearchEndedText(3), "3 installations of the game were found.");
}

TEST(GameFolderQuestion, TheFirstFoundIsSelectedAndTheCurrentFolderMarked) {
    const fs::path steam = fs::u8path("/games/Steam/steamapps/common/Corvantis");
    const fs::path wine = fs::u8path("/home/ada/.wine/drive_c/GOG Games/Corvantis");
    const fs::path mine = fs::u8path("/home/ada/corvantis");
    const std::vector<FoundGame> found{{steam, "Steam library"}, {wine, "Wine prefix ~/.wine"}};
    // Built with PathForPlayer, so the expected lines show a path the way the dialog does on the
    // system running the test.
    const std::string steamLine = PathForPlayer(steam) + "  (Steam library)";
    const std::string wineLine = PathForPlayer(wine) + "  (Wine prefix ~/.wine)";
    // In currentLine and selected, -1 means no line. A current folder that was found keeps its
    // place and gets the mark inside its parentheses, so wine stays at index 1. One that was not
    // found goes in front and moves the others down, so mine is at 0 and steamLine at 1.
    const struct {
        const char* name;
        std::vector<FoundGame> found;
        std::optional<fs::path> current;
        std::vector<std::string> lines;
        int currentLine;
        int selected;
    } rows[] = {
        {"at start", found, std::nullopt, {steamLine, wineLine}, -1, 0},
        {"nothing found", {}, std::nullopt, {}, -1, -1},
        {"the current folder was found",
         found,
         wine,
         {steamLine, PathForPlayer(wine) + "  (Wine prefix ~/.wine, the game folder now)"},
         1,
         1},
        {"the current folder elsewhere",
         found,
         mine,
         {PathForPlayer(mine) + "  (the game folder now)", steamLine, wineLine},
         0,
         0},
        {"only the current folder", {}, mine, {PathForPlayer(mine) + "  (the game folder now)"}, 0,
         0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const GameFolderChoices choices = GameFolderChoiceLines(row.found, row.current);
        std::vector<std::string> lines;
        // Stays -1 until a marked line is met, so a second mark fails the check inside the loop
        // instead of overwriting the first.
        int currentLine = -1;
        for (std::size_t i = 0; i < choices.lines.size(); ++i) {
            lines.push_back(choices.lines[i].text);
            if (choices.lines[i].current) {
                EXPECT_EQ(currentLine, -1) << "two lines marked";
                currentLine = static_cast<int>(i);
                EXPECT_EQ(choices.lines[i].folder, *row.current);
            }
        }
        EXPECT_EQ(lines, row.lines);
        EXPECT_EQ(currentLine, row.currentLine);
        EXPECT_EQ(choices.selected, row.selected);
    }
}

// The folder chosen before is offered when neither found nor current, and says why when it cannot
// be reached now; such a line is never selected at first.
TEST(GameFolderQuestion, TheFolderChosenBeforeIsOfferedOrSaysWhyItCannotBe) {
    testing::TempFolder scratch;
    const fs::path here = scratch.path() / "here";
    // Only the path is made here. Neither the folder nor its parent exists until later in the
    // test, which is what makes the first two calls see it as unreachable.
    const fs::path gone = scratch.path() / "usb" / "Corvantis";
    fs::create_directories(here / "data");
    const std::vector<FoundGame> found{{here, "Wine prefix ~/.wine"}};

    GameFolderChoices choices = GameFolderChoiceLines({}, std::nullopt, gone);
    ASSERT_EQ(choices.lines.size(), 1u);
    EXPECT_EQ(choices.lines[0].text, PathForPlayer(gone) +
                                         "  (chosen before; it is not there now: is its drive "
                                         "or network share connected?)");
    EXPECT_FALSE(choices.lines[0].usable);
    EXPECT_EQ(choices.selected, -1);

    // The unreachable folder still takes a line beside the found game, but now there is something
    // to select, so the index is 0 and not -1.
    choices = GameFolderChoiceLines(found, std::nullopt, gone);
    ASSERT_EQ(choices.lines.size(), 2u);
    EXPECT_EQ(choices.selected, 0);

    // The next call has the same arguments as the first one and yet gives a usable line, so the
    // state of the disk must be read at each call and not kept from an earlier one. The capital in
    // "Data" also shows that letter case does not matter.
    fs::create_directories(gone / "Data");  // the drive is back
    choices = GameFolderChoiceLines({}, std::nullopt, gone);
    ASSERT_EQ(choices.lines.size(), 1u);
    EXPECT_EQ(choices.lines[0].text, PathForPlayer(gone) + "  (chosen before)");
    EXPECT_TRUE(choices.lines[0].usable);
    EXPECT_EQ(choices.selected, 0);

    // Listed once: as the current folder, or as found.
    EXPECT_EQ(GameFolderChoiceLines({}, gone, gone).lines.size(), 1u);
    EXPECT_EQ(GameFolderChoiceLines(found, std::nullopt, here).lines.size(), 1u);
}

// The program asks at start unless a folder was given or the starting folder holds data/actor
// (any letter case).
TEST(GameFolderQuestion, ItIsAskedAtStartWithoutAUsableGameFolder) {
    testing::TempFolder scratch;
    const fs::path root = scratch.path();
    for (const char* folder : {"game/data/actor", "upper/DATA/Actor", "bare/data", "empty"})
        fs::create_directories(root / folder);
    // "bare" has a data folder without actor in it, and "missing" is never created; both count as
    // unusable, as an empty folder does.
    const struct {
        const char* folder;
        bool usable;
    } rows[] = {{"game", true}, {"upper", true}, {"bare", false}, {"empty", false},
                {"missing", false}};
    for (const auto& row : rows) {
                EXPECT_EQ(AsksForGameFolderAtStart(false, root / row.folder), !row.usable) << row.folder;
        // With a folder given, the state of the starting folder no longer counts: even "missing"
        // leads to no question.
        EXPECT_FALSE(AsksForGameFolderAtStart(true, root / row.folder)) << row.folder;
    }
}

}  // namespace
}  // namespace corvantis
