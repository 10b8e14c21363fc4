#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "background_game_search.h"
#include "game_folder_question.h"

namespace corvantis {

// What "Where is the game?" asks of its window.
class GameFolderQuestionView {
public:
    virtual ~GameFolderQuestionView() = default;
    // Fills the list (the current folder's line in bold), selects `choices.selected` and enables
    // "Use This Folder" while a line is selected.
    virtual void ShowChoices(const GameFolderChoices& choices) = 0;
    // The selected line; -1 for none.
    virtual int SelectedLine() const = 0;
    virtual void SetStatus(const std::string& text) = 0;
    // The system's folder chooser over the dialog, opening at `startIn`; nothing when cancelled.
    virtual std::optional<std::filesystem::path> ChooseFolder(
        const std::filesystem::path& startIn) = 0;
    // Ends the dialog with `result` (kOkResult, kBrowsedResult, kClosedResult).
    virtual void Finish(int result) = 0;
    // Runs `task` later on the window's thread; called from the search's thread while the flow
    // lives (a task may still run after the flow is gone, and then does nothing).
    virtual void Post(std::function<void()> task) = 0;
};

// "Where is the game?" from its opening to its answer: the game folder now listed while the
// search runs off the window's thread, the list of what it found once it ends, "Use This Folder"
// (and a double click) taking the selected line, "Browse..." the folder chooser's answer (opening
// at the selected line; cancelling it returns to the list), "Not Now", Escape and the close box
// nothing. The folder chosen before is offered too, or said to be out of reach. A dialog closed
// before its search ends never waits for it.
class GameFolderQuestionFlow {
public:
    // `current`: the game folder now, marked in the list; none at a start without one.
    GameFolderQuestionFlow(GameFolderQuestionView& view,
                           std::optional<std::filesystem::path> current,
                           FindGamesFunction findGames);

    // Once the dialog's controls exist: the list as it stands and the search started.
    void Start();
    void UseSelected();
    void Browse();
    void NotNow();

    // The folder chosen, once the dialog has ended; none for "Not Now".
    const std::optional<std::filesystem::path>& Chosen() const { return m_chosen; }
    bool SearchEnded() const { return m_searchEnded; }

private:
    void ShowFound(const std::vector<FoundGame>& found);

    GameFolderQuestionView& m_view;
    std::optional<std::filesystem::path> m_current;
    // The folder chosen before, listed (and why it cannot be used, when it cannot) when it is
    // neither the current folder nor found: a drive that was not connected at start may be back.
    std::optional<std::filesystem::path> m_remembered;
    FindGamesFunction m_findGames;
    GameFolderChoices m_choices;
    std::optional<std::filesystem::path> m_chosen;
    bool m_searchEnded = false;
    // Last, so that it goes first: a result arriving later is dropped.
    std::unique_ptr<BackgroundGameSearch> m_search;
};

}  // namespace corvantis
