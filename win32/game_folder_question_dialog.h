#pragma once

#include <windows.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "game_folder_question.h"

namespace corvantis {

// Finds the game's installations. It runs on a thread of its own and should end soon once
// `cancel` is set.
using FindGamesFunction = std::function<std::vector<FoundGame>(const std::atomic<bool>& cancel)>;
// The search of this computer's own places.
std::vector<FoundGame> FindGamesOnThisComputer(const std::atomic<bool>& cancel);

// The folder chooser "Browse..." opens at `startIn`, modal to `owner`; nothing when cancelled.
using ChooseFolderFunction = std::function<std::optional<std::filesystem::path>(
    HWND owner, const std::filesystem::path& startIn)>;

// "Where is the game?", built from its table: the search starts when the dialog opens, off the
// window's thread, with "Looking for the game..." shown meanwhile; the list fills in when it ends.
// "Use This Folder" (Enter, a double click) takes the selected line, "Browse..." the folder
// chooser's answer (cancelling it returns to the list), "Not Now", Escape and the close box
// nothing.
class GameFolderQuestionDialog {
public:
    GameFolderQuestionDialog(HINSTANCE instance, FindGamesFunction findGames,
                             ChooseFolderFunction chooseFolder);
    ~GameFolderQuestionDialog();
    GameFolderQuestionDialog(const GameFolderQuestionDialog&) = delete;
    GameFolderQuestionDialog& operator=(const GameFolderQuestionDialog&) = delete;

    // Shows the dialog modally over `owner`, `current` (the game folder now; none at a start
    // without one) marked in the list, and returns the folder chosen; none for "Not Now". The
    // search has ended when this returns.
    std::optional<std::filesystem::path> Ask(HWND owner,
                                             const std::optional<std::filesystem::path>& current);

    // The control identifiers of the list and the buttons ("Use This Folder" is IDOK, "Not Now"
    // IDCANCEL).
    static constexpr int kListId = 200;
    static constexpr int kBrowseId = 201;
    static constexpr int kStatusId = 202;

private:
    static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void BuildControls(int dpi);
    void Place(int dpi);
    void StartSearch();
    void StopSearch();
    void ShowChoices(const std::vector<FoundGame>& found);
    void UseSelected();
    void Browse();
    void Finish(int result);

    HINSTANCE m_instance;
    FindGamesFunction m_findGames;
    ChooseFolderFunction m_chooseFolder;
    HWND m_window = nullptr;
    HWND m_owner = nullptr;
    HWND m_list = nullptr;
    HFONT m_font = nullptr;
    std::optional<std::filesystem::path> m_current;
    GameFolderChoices m_choices;
    std::optional<std::filesystem::path> m_chosen;
    std::atomic<bool> m_cancel{false};
    std::mutex m_foundLock;
    std::vector<FoundGame> m_found;  // the search's answer, handed over under the lock
    std::thread m_search;
};

}  // namespace corvantis
