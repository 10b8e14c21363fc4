#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game_folder_question.h"
#include "game_folder_question_flow.h"
#include "screen_reader_names.h"

namespace corvantis {

// The folder chooser "Browse..." opens at `startIn`, modal to `owner`; nothing when cancelled.
using ChooseFolderFunction = std::function<std::optional<std::filesystem::path>(
    HWND owner, const std::filesystem::path& startIn)>;

// "Where is the game?", built from its table, as the window of the question's flow
// (GameFolderQuestionFlow), which decides what each button does and runs the search off the
// window's thread: the flow's results come back to the dialog's window as posted messages.
class GameFolderQuestionDialog {
public:
    GameFolderQuestionDialog(HINSTANCE instance, FindGamesFunction findGames,
                             ChooseFolderFunction chooseFolder);
    ~GameFolderQuestionDialog();
    GameFolderQuestionDialog(const GameFolderQuestionDialog&) = delete;
    GameFolderQuestionDialog& operator=(const GameFolderQuestionDialog&) = delete;

    // Shows the dialog modally over `owner`, `current` (the game folder now; none at a start
    // without one) marked in the list, and returns the folder chosen; none for "Not Now". Never
    // waits for a search still running: its result is dropped.
    std::optional<std::filesystem::path> Ask(HWND owner,
                                             const std::optional<std::filesystem::path>& current);

    // The control identifiers of the list and the buttons ("Use This Folder" is IDOK, "Not Now"
    // IDCANCEL).
    static constexpr int kListId = 200;
    static constexpr int kBrowseId = 201;
    static constexpr int kStatusId = 202;

private:
    class FlowView;

    // What the flow asks of the dialog.
    void ShowChoices(const GameFolderChoices& choices);
    int SelectedLine() const;
    void SetStatus(const std::string& text);
    std::optional<std::filesystem::path> ChooseFolder(const std::filesystem::path& startIn);
    void Finish(int result);

    static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void BuildControls(int dpi);
    void Place(int dpi);
    void DropPostedTasks();

    HINSTANCE m_instance;
    FindGamesFunction m_findGames;
    ChooseFolderFunction m_chooseFolder;
    HWND m_window = nullptr;
    HWND m_owner = nullptr;
    HWND m_list = nullptr;
    ScreenReaderNames m_names;
    HFONT m_font = nullptr;
    // The flow's view, kept alive by the search it starts for as long as that may post to it.
    std::shared_ptr<FlowView> m_flowView;
    // While the dialog shows.
    std::optional<GameFolderQuestionFlow> m_flow;
};

}  // namespace corvantis
