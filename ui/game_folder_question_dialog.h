#pragma once

#include <QDialog>

#include <filesystem>
#include <optional>

#include "game_folder.h"
#include "game_folder_question.h"
#include "game_folder_question_flow.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace corvantis {

// "Where is the game?", built from its table; its flow (game_folder_question_flow.h) decides
// what the list shows and what each answer chooses. The search starts when the dialog is made,
// so the window never waits for the disk, and a dialog gone never waits for the search.
class GameFolderQuestionDialog : public QDialog, public GameFolderQuestionView {
    Q_OBJECT

public:
    // `current`: the game folder now, marked in the list; none at a start without one.
    GameFolderQuestionDialog(QWidget* parent, FindGamesFunction findGames,
                             ChooseFolderFunction chooseFolder,
                             std::optional<std::filesystem::path> current);

    // The folder chosen, once the dialog has ended; none for "Not Now".
    const std::optional<std::filesystem::path>& Chosen() const { return m_flow.Chosen(); }
    bool SearchEnded() const { return m_flow.SearchEnded(); }

    void reject() override;

    // GameFolderQuestionView.
    void ShowChoices(const GameFolderChoices& choices) override;
    int SelectedLine() const override;
    void SetStatus(const std::string& text) override;
    std::optional<std::filesystem::path> ChooseFolder(
        const std::filesystem::path& startIn) override;
    void Finish(int result) override;
    void Post(std::function<void()> task) override;

signals:
    void searchEnded();

private:
    ChooseFolderFunction m_chooseFolder;
    QListWidget* m_list = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_use = nullptr;
    GameFolderQuestionFlow m_flow;
};

}  // namespace corvantis
