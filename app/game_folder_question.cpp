/*
 * Supplies the content of the "Where is the game?" dialog: its layout, its status texts and the
 * lines of its list. The layout is made once and shared, while the list is worked out afresh from
 * the search's finds, the current folder and the remembered one. The last two get a line of their
 * own only if no line for the same folder exists yet.
 */
#include "game_folder_question.h"

#include <system_error>

#include "game_folder_rule.h"
#include "game_places.h"
#include "path_display.h"
#include "windows_long_paths.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

DialogControl Button(const char* name, const char* text, ControlRect rect, int result,
                     bool isDefault) {
    DialogControl control;
    control.name = name;
    control.kind = ControlKind::PushButton;
    control.rect = rect;
    control.text = text;
    control.isDefault = isDefault;
    control.modalResult = result;
    return control;
}

GameFolderQuestionTable MakeGameFolderQuestion() {
    GameFolderQuestionTable table;
    DialogTable& dialog = table.dialog;
    dialog.name = "GameFolderQuestion";
    dialog.caption = "Where is the game?";
    dialog.frame = DialogFrame::FixedDialog;
    dialog.clientWidth = 480;
    dialog.clientHeight = 276;
    dialog.font = {"MS Sans Serif", 11, false};

    dialog.controls.push_back(LabelControl(
        "Explanation", "",
        "New operatives are written into the game's folder, the one that holds its data "
        "folder. Choose the game's folder from those found on this computer, or browse for it.",
        // Room for three lines: where MS Sans Serif is missing, its stand-in is wider.
        {12, 10, 456, 44}, true));
    table.listName = "FoundGames";
    table.listRect = {12, 58, 456, 150};
    table.listAccessibleName = "Game folders found";
    dialog.controls.push_back(
        LabelControl(kSearchStatusName, "", kLookingForGameText, {12, 214, 456, 16}, false));
    // "Use This Folder" is the default: Enter takes the selected line.
    dialog.controls.push_back(
        Button(kUseFolderButtonName, "Use This Folder", {212, 240, 100, 25}, kOkResult, true));
    dialog.controls.push_back(Button(kBrowseButtonName, "Browse...", {318, 240, 72, 25}, 0, false));
    dialog.controls.push_back(
        Button(kNotNowButtonName, "Not Now", {396, 240, 72, 25}, kClosedResult, false));
    return table;
}

// The file system's answer comes first, so a link and its target count as one folder. If it cannot
// tell, as for a folder that does not exist, the error code keeps it from throwing and the
// normalised texts decide: "/g/./data" equals "/g/data", but a trailing separator still makes a
// difference.
bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code error;
    if (fs::equivalent(SystemPath(a), SystemPath(b), error)) return true;
    return a.lexically_normal() == b.lexically_normal();
}

}  // namespace

const GameFolderQuestionTable& GameFolderQuestion() {
    // Built at the first call; later calls return the same table, so references to it stay valid.
    static const GameFolderQuestionTable table = MakeGameFolderQuestion();
    return table;
}

std::string SearchEndedText(std::size_t foundCount) {
    if (foundCount == 0)
        return "No installation of the game was found. Use Browse... to choose its folder.";
    if (foundCount == 1) return "1 installation of the game was found.";
    return std::to_string(foundCount) + " installations of the game were found.";
}

GameFolderChoices GameFolderChoiceLines(const std::vector<FoundGame>& found,
                                        const std::optional<fs::path>& current,
                                        const std::optional<fs::path>& remembered) {
    GameFolderChoices choices;
    bool currentFound = false;
    for (const FoundGame& game : found) {
        // The parenthesis is left open so that the mark for the current folder can go inside it;
        // it is closed once that is settled.
        GameFolderChoice line{game.folder, PathForPlayer(game.folder) + "  (" + game.place, false};
        // `currentFound` limits the mark to the first match, should the search give the same
        // folder twice.
        if (current && !currentFound && SameFolder(game.folder, *current)) {
            line.current = currentFound = true;
            line.text += ", the game folder now";
            // Taken before the line is appended, so the size is the index this line will get.
            choices.selected = static_cast<int>(choices.lines.size());
        }
        line.text += ")";
        choices.lines.push_back(line);
    }
    // Reached only when no found line was marked, so no selected index is shifted by inserting at
    // the front.
    if (current && !current->empty() && !currentFound) {
        choices.lines.insert(choices.lines.begin(),
                             {*current, PathForPlayer(*current) + "  (the game folder now)", true});
        choices.selected = 0;
    }
    const auto listed = [&](const fs::path& folder) {
        for (const GameFolderChoice& line : choices.lines)
            if (SameFolder(line.folder, folder)) return true;
        return false;
    };
    // `listed` also looks at the line just inserted, so a remembered folder that is the current
    // one is not shown twice.
    if (remembered && !remembered->empty() && !listed(*remembered)) {
        const std::string problem = GameFolderProblem(*remembered);
        GameFolderChoice line{*remembered, PathForPlayer(*remembered) + "  (chosen before", false,
                              problem.empty()};
        line.text += problem.empty() ? ")" : "; " + problem + ")";
        choices.lines.push_back(line);
    }
    // Runs only while nothing is selected and stops at the first usable line. With a single,
    // unreachable remembered folder the selection stays -1.
    for (std::size_t i = 0; choices.selected < 0 && i < choices.lines.size(); ++i)
        if (choices.lines[i].usable) choices.selected = static_cast<int>(i);
    return choices;
}

bool AsksForGameFolderAtStart(bool folderGiven, const fs::path& startingFolder) {
    return !folderGiven && !HoldsActorFolder(startingFolder);
}

std::vector<FoundGame> FindGamesOnThisComputer(const std::atomic<bool>& cancel) {
    SearchLimits limits;
    // Only the address is stored, so the caller's flag has to outlive the search; setting it from
    // another thread is seen here.
    limits.cancel = &cancel;
    return FindInstalledGames(limits);
}

}  // namespace corvantis
