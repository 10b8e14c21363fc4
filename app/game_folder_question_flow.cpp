/*
 * Drives the "Where is the game?" dialog from opening to answer. Start fills the list and begins
 * the background search, whose result refills it. Each method that ends the dialog settles
 * m_chosen and drops the search before calling Finish, so the answer is ready by then.
 */
#include "game_folder_question_flow.h"

#include <utility>

#include "dialog_table.h"
#include "settings_file.h"

namespace corvantis {

namespace fs = std::filesystem;

GameFolderQuestionFlow::GameFolderQuestionFlow(GameFolderQuestionView& view,
                                               std::optional<fs::path> current,
                                               FindGamesFunction findGames)
    : m_view(view), m_current(std::move(current)), m_findGames(std::move(findGames)) {}

void GameFolderQuestionFlow::Start() {
    m_chosen.reset();
    m_searchEnded = false;
    m_remembered = ReadGameFolderSetting();
    m_view.SetStatus(kLookingForGameText);
    ShowFound({});  // the current folder, while the search runs
    // The posting lambda holds the view's pointer instead of `this`, so it reads no member of the
    // flow on the search's thread.
    m_search = std::make_unique<BackgroundGameSearch>(
        m_findGames, [view = &m_view](std::function<void()> task) { view->Post(std::move(task)); },
        [this](std::vector<FoundGame> found) {
            m_searchEnded = true;
            ShowFound(found);
            m_view.SetStatus(SearchEndedText(found.size()));
        });
}

void GameFolderQuestionFlow::ShowFound(const std::vector<FoundGame>& found) {
    // Kept as a member because the view reports a selection only as an index into these lines.
    m_choices = GameFolderChoiceLines(found, m_current, m_remembered);
    m_view.ShowChoices(m_choices);
}

void GameFolderQuestionFlow::UseSelected() {
    const int line = m_view.SelectedLine();
    if (line < 0 || line >= static_cast<int>(m_choices.lines.size())) return;
    const GameFolderChoice& choice = m_choices.lines[static_cast<std::size_t>(line)];
    if (!choice.usable) return;  // its line says why
    m_chosen = choice.folder;
    m_search.reset();
    m_view.Finish(kOkResult);
}

void GameFolderQuestionFlow::Browse() {
    const int line = m_view.SelectedLine();
    // The chooser opens at the selected line's folder, even an unusable one, else at the current
    // folder, else at an empty path.
    fs::path start = m_current.value_or(fs::path());
    if (line >= 0 && line < static_cast<int>(m_choices.lines.size()))
        start = m_choices.lines[static_cast<std::size_t>(line)].folder;
    const std::optional<fs::path> chosen = m_view.ChooseFolder(start);
    if (!chosen) return;  // back to the list
    m_chosen = chosen;
    m_search.reset();
    m_view.Finish(kBrowsedResult);
}

void GameFolderQuestionFlow::NotNow() {
    m_chosen.reset();
    m_search.reset();
    m_view.Finish(kClosedResult);
}

}  // namespace corvantis
