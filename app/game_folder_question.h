#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialog_table.h"
#include "game_search.h"

namespace corvantis {

// "Where is the game?": lists the installations of the game found on this machine, so that the
// player picks one instead of hunting for it. Opened at a start without a usable game folder and
// by File > Game Folder.... The search runs while the dialog shows; the list fills in after.
struct GameFolderQuestionTable {
    // The frame, caption and size, the explanation, the search's status line and the three
    // buttons ("Use This Folder", "Browse...", "Not Now").
    DialogTable dialog;
    // The list of found folders, one line each, and what screen readers call it.
    const char* listName = "";
    ControlRect listRect;
    const char* listAccessibleName = "";
};
const GameFolderQuestionTable& GameFolderQuestion();

// The names of the controls the window acts on.
inline constexpr const char* kSearchStatusName = "SearchStatus";
inline constexpr const char* kUseFolderButtonName = "UseFolderButton";
inline constexpr const char* kBrowseButtonName = "BrowseButton";
inline constexpr const char* kNotNowButtonName = "NotNowButton";
// "Use This Folder" ends the dialog with kOkResult, "Not Now" (and closing it) with
// kClosedResult; "Browse..." opens the folder chooser, and a folder chosen there ends it with
// kBrowsedResult. Cancelling the chooser returns to the list.
inline constexpr int kBrowsedResult = 3;

// Shown while the search runs.
inline constexpr const char* kLookingForGameText = "Looking for the game...";

// The status line once the search has ended.
std::string SearchEndedText(std::size_t foundCount);

// One line of the list: a folder, where it was found, whether it is the game folder now.
struct GameFolderChoice {
    std::filesystem::path folder;
    std::string text;  // UTF-8
    bool current = false;
    bool usable = true;  // false for a remembered folder that cannot be reached now
};

// The list's lines: the found folders in the search's order, the game folder now (`current`,
// when given) marked, and listed first when the search did not find it; the folder chosen before
// (`remembered`, the setting) last when it is neither, saying why it cannot be used when it
// cannot be reached now; and the line selected at first: the current folder, else the first
// usable line; -1 when there is none.
struct GameFolderChoices {
    std::vector<GameFolderChoice> lines;
    int selected = -1;
};
GameFolderChoices GameFolderChoiceLines(
    const std::vector<FoundGame>& found, const std::optional<std::filesystem::path>& current,
    const std::optional<std::filesystem::path>& remembered = std::nullopt);

// Finds the game's installations. It runs on a thread of its own and should end soon once
// `cancel` is set.
using FindGamesFunction = std::function<std::vector<FoundGame>(const std::atomic<bool>& cancel)>;
// The search of this computer's own places.
std::vector<FoundGame> FindGamesOnThisComputer(const std::atomic<bool>& cancel);

// Whether the program asks "Where is the game?" at start: no game folder was given on the
// command line and the starting folder is not usable.
bool AsksForGameFolderAtStart(bool folderGiven, const std::filesystem::path& startingFolder);

}  // namespace corvantis
