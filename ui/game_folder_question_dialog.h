#pragma once

#include <QDialog>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "game_folder.h"
#include "game_folder_question.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace corvantis {

// Finds the game's installations. It runs on a thread of its own and should end soon once
// `cancel` is set.
using FindGamesFunction =
    std::function<std::vector<FoundGame>(const std::atomic<bool>& cancel)>;
// The search of this computer's own places.
std::vector<FoundGame> FindGamesOnThisComputer(const std::atomic<bool>& cancel);

// "Where is the game?", built from its table: the search starts when the dialog is made and the
// list fills in when it ends, so the window never waits for the disk. "Use This Folder" takes the
// selected line (a double click does too), "Browse..." the folder chooser's answer, "Not Now"
// and closing the window nothing.
class GameFolderQuestionDialog : public QDialog {
    Q_OBJECT

public:
    // `current`: the game folder now, marked in the list; none at a start without one.
    GameFolderQuestionDialog(QWidget* parent, FindGamesFunction findGames,
                             ChooseFolderFunction chooseFolder,
                             std::optional<std::filesystem::path> current);
    // Stops the search and waits for it.
    ~GameFolderQuestionDialog() override;

    // The folder chosen, once the dialog has ended; none for "Not Now".
    const std::optional<std::filesystem::path>& Chosen() const { return m_chosen; }
    bool SearchEnded() const { return m_searchEnded; }

    void reject() override;

signals:
    void searchEnded();

private:
    void ShowChoices(const std::vector<FoundGame>& found);
    void UseSelected();
    void Browse();

    ChooseFolderFunction m_chooseFolder;
    std::optional<std::filesystem::path> m_current;
    GameFolderChoices m_choices;
    std::optional<std::filesystem::path> m_chosen;
    QListWidget* m_list = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_use = nullptr;
    bool m_searchEnded = false;
    std::atomic<bool> m_cancel{false};
    std::thread m_search;
};

}  // namespace corvantis
