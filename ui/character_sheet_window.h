#pragma once

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "create_character.h"
#include "game_folder.h"
#include "game_folder_question_dialog.h"
#include "portrait_selection.h"
#include "portrait_set.h"
#include "sheet_values.h"
#include "skill_budget.h"
#include "skill_list.h"
#include "unsaved_sheet.h"

class QAction;
class QDialog;
class QLabel;
class QLineEdit;
class QComboBox;
class QRadioButton;
class QPushButton;

namespace corvantis {

class HorizontalUpDown;
class SkillScrollBar;

// The character sheet: the program's main window. It lays out the fields of the new operative,
// keeps the skill points and the portrait consistent while the player edits, and turns the sheet
// into the game's files when "Create Character" is pressed.
class CharacterSheetWindow : public QMainWindow {
    Q_OBJECT

public:
    using CreateFilesFunction = std::function<CreateCharacterResult(
        const SheetValues&, const std::filesystem::path& gameFolder)>;

    explicit CharacterSheetWindow(QWidget* parent = nullptr);

    // The About box (Help > About...) and the "Character Created!" dialog are created after the
    // sheet at start-up and handed over here.
    void SetDialogs(QDialog* aboutBox, QDialog* confirmation);

    // What writes the files; the real core unless a test puts another in its place.
    void SetCreateFiles(CreateFilesFunction createFiles);

    // Asks the player for an operative's actor file, starting in `folder`; empty when cancelled.
    // A file dialog unless a test puts another in its place.
    using ChooseOperativeFunction = std::function<QString(QWidget* parent, const QString& folder)>;
    void SetChooseOperative(ChooseOperativeFunction chooseOperative);

    // File > Open Operative...: reads an operative's three files back into the sheet, so that
    // Create Character writes it again with the player's changes.
    void OpenOperative();
    // The same for an actor file already chosen (given on the command line): it must be in the
    // game folder's actor folder; what cannot be opened is said in a message box.
    void OpenOperativeFile(const std::filesystem::path& actorFile);

    // Puts an operative's values into the sheet as a player would have entered them, the skills
    // through the skill point budget. Returns what could not be taken over as it was.
    QStringList FillSheet(const SheetValues& values);
    // The folder the files go to: the working folder until the program sets another.
    void SetGameFolder(const std::filesystem::path& folder);
    const std::filesystem::path& GameFolder() const { return m_gameFolder; }
    // What File > Game Folder... asks with; the system's folder chooser unless a test answers.
    void SetChooseFolder(ChooseFolderFunction chooseFolder);

    // The chosen portrait, which also picks the head model.
    int picIndex() const { return m_portrait.picIndex(); }

    // What "Where is the game?" searches with; this computer's places unless a test answers.
    void SetFindGames(FindGamesFunction findGames);
    // File > Game Folder...: "Where is the game?", the current folder marked.
    void ChooseGameFolder();
    // At a start without a usable game folder: "Where is the game?" over the sheet.
    void AskForGameFolderAtStart();
    // Uses `folder` as the game folder from now on and remembers it, warning as
    // File > Game Folder... does.
    void SwitchGameFolder(const std::filesystem::path& folder);
    void ExitProgram();
    void ShowAboutBox();
    void CreateCharacter();
    void StepPortrait(UpDownButton button);

    // Whether the sheet may be left: yes when it holds no changes since the start, the last
    // Create Character or the last Open Operative, else only when the player answers Discard.
    bool MayDiscardChanges();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct SkillRow {
        QLabel* value = nullptr;
        SkillScrollBar* bar = nullptr;
    };

    void BuildMenu();
    void BuildControls(QWidget* sheet);
    // Puts the two sex buttons into one group named for screen readers.
    void GroupSexPair(QWidget* sheet);
    void ConnectSkillRows();
    void SetTabOrder();
    // The widget made from the control table's row of that object name.
    QWidget* Control(std::string_view objectName) const;
    void PlaceOnScreen();
    // Runs at every change of a skill bar's position, nested too when it moves its own bar back.
    void SkillBarChanged(int skill);
    void ShowPortrait();
    std::optional<SheetValues> ReadSheetValues();
    void ShowWarning(const QString& text);
    // Asks "Where is the game?" and takes the folder chosen, remembering it for the next start.
    void AskWhereTheGameIs(const std::optional<std::filesystem::path>& current);
    SheetSnapshot CurrentSnapshot() const;
    // The sheet as it stands now is the one written or opened.
    void MarkSaved();
    // Puts the keyboard focus on the field of that object name, its text selected: where the
    // player changes what was refused.
    void FocusField(std::string_view objectName);

    UnsavedSheet m_unsaved;
    SkillBudget m_budget;
    PortraitSelection m_portrait;
    PortraitSet m_portraits;
    CreateFilesFunction m_createFiles;
    ChooseOperativeFunction m_chooseOperative;
    std::filesystem::path m_gameFolder;
    ChooseFolderFunction m_chooseFolder = ChooseFolderWithDialog;
    FindGamesFunction m_findGames = FindGamesOnThisComputer;
    QAction* m_gameFolderItem = nullptr;
    bool m_placed = false;

    QDialog* m_aboutBox = nullptr;
    QDialog* m_confirmation = nullptr;

    // One widget per row of the sheet's control table, in the table's order.
    std::vector<QWidget*> m_controls;
    // The controls the window's handlers use.
    QLineEdit* m_firstName = nullptr;
    QLineEdit* m_lastName = nullptr;
    QRadioButton* m_male = nullptr;
    QRadioButton* m_female = nullptr;
    QLabel* m_image = nullptr;
    HorizontalUpDown* m_upDown = nullptr;
    std::array<SkillRow, kSkillCount> m_skills{};
    QLabel* m_remainingCaption = nullptr;
    QLabel* m_remaining = nullptr;
    QPushButton* m_create = nullptr;
};

}  // namespace corvantis
