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
#include "main_menu.h"
#include "portrait_set.h"
#include "sheet_flow.h"
#include "sheet_values.h"
#include "sheet_view.h"
#include "skill_list.h"

class QAction;
class QDialog;
class QLabel;
class QRadioButton;

namespace corvantis {

class HorizontalUpDown;
class SkillScrollBar;

// The character sheet: the program's main window. It builds its controls from the sheet's table,
// forwards every event to the sheet's flow (sheet_flow.h) and carries out what the flow asks of
// it as a SheetView.
class CharacterSheetWindow : public QMainWindow, public SheetView {
    Q_OBJECT

public:
    using CreateFilesFunction = std::function<CreateCharacterResult(
        const SheetValues&, const std::filesystem::path& gameFolder)>;

    explicit CharacterSheetWindow(QWidget* parent = nullptr);

    SheetFlow& Flow() { return m_flow; }

    // The About box (Help > About...) and the "Character Created!" dialog: what makes (or finds)
    // each the first time it is shown.
    using DialogMaker = std::function<QDialog*()>;
    void SetDialogs(DialogMaker aboutBox, DialogMaker confirmation);
    void SetDialogs(QDialog* aboutBox, QDialog* confirmation);

    // What checks and writes the files; the real core unless a test puts another writer in its
    // place, which then decides alone what is refused.
    void SetCreateFiles(CreateFilesFunction createFiles);

    // Asks the player for an operative's actor file, starting in `folder`; empty when cancelled.
    // A file dialog unless a test puts another in its place.
    using ChooseOperativeFunction = std::function<QString(QWidget* parent, const QString& folder)>;
    void SetChooseOperative(ChooseOperativeFunction chooseOperative);
    // What "Browse..." in "Where is the game?" asks with; the folder chooser unless a test answers.
    void SetChooseFolder(ChooseFolderFunction chooseFolder);
    // What "Where is the game?" searches with; this computer's places unless a test answers.
    void SetFindGames(FindGamesFunction findGames);

    // The menu's and the button's commands, as the player gives them.
    void OpenOperative();
    void OpenOperativeFile(const std::filesystem::path& actorFile);
    void ChooseGameFolder();
    void AskForGameFolderAtStart();
    void SwitchGameFolder(const std::filesystem::path& folder);
    void ExitProgram();
    void ShowAboutBox();
    void CreateCharacter();
    // Whether the sheet may be left, asking about unsaved changes.
    bool MayDiscardChanges();

    // Puts an operative's values into the sheet; gives what could not be taken over as it was.
    QStringList FillSheet(const SheetValues& values);
    void SetGameFolder(const std::filesystem::path& folder, bool isWorkingFolder = false);
    const std::filesystem::path& GameFolder() const { return m_flow.GameFolder(); }
    int picIndex() const { return m_flow.PicIndex(); }

    // SheetView: what the flow asks of the window.
    std::string FieldText(std::string_view objectName) const override;
    void SetFieldText(std::string_view objectName, const std::string& text) override;
    void SetLabelText(std::string_view objectName, const std::string& text) override;
    void FocusField(std::string_view objectName) override;
    int SkillBarPosition(int skill) const override;
    void SetSkillBarPosition(int skill, int position) override;
    bool FemaleSelected() const override;
    void SelectFemale(bool female) override;
    int PortraitUpDownPosition() const override;
    void ClickPortraitArrow(UpDownButton button) override;
    int PortraitCount() const override;
    void ShowPortrait(int picIndex, const std::string& imageName,
                      const std::string& chooserValue) override;
    void SetAccessibleName(std::string_view objectName, const std::string& name) override;
    void SetAccessibleDescription(std::string_view objectName, const std::string& text) override;
    void AnnounceSkillPoints(int skill, const std::string& announcement) override;
    int Ask(const Question& question) override;
    void Warn(const std::string& text) override;
    void ShowDialog(SheetDialog dialog) override;
    std::optional<std::filesystem::path> ChooseOperativeFile(
        const std::filesystem::path& startIn) override;
    std::optional<std::filesystem::path> AskWhereTheGameIs(
        const std::optional<std::filesystem::path>& current,
        const FindGamesFunction& findGames) override;
    void ShowGameFolder(const std::string& tip) override;
    void EndProgram() override;

    // Placed on the screen before it is first shown.
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void RunMenuCommand(MenuCommand command);
    void BuildControls(QWidget* sheet);
    // Puts the two sex buttons into one group named for screen readers.
    void GroupSexPair(QWidget* sheet);
    void ConnectControls();
    void SetTabOrder();
    // The widget made from the control table's row of that object name.
    QWidget* Control(std::string_view objectName) const;
    void PlaceOnScreen();

    SheetFlow m_flow;
    PortraitSet m_portraits;
    int m_shownPortrait = -1;
    ChooseOperativeFunction m_chooseOperative;
    ChooseFolderFunction m_chooseFolder = ChooseFolderWithDialog;
    QAction* m_gameFolderItem = nullptr;
    bool m_placed = false;
    bool m_focused = false;

    DialogMaker m_aboutBox;
    DialogMaker m_confirmation;

    // One widget per row of the sheet's control table, in the table's order.
    std::vector<QWidget*> m_controls;
    // The controls the window's events come from.
    QRadioButton* m_male = nullptr;
    QRadioButton* m_female = nullptr;
    QLabel* m_image = nullptr;
    HorizontalUpDown* m_upDown = nullptr;
    std::array<SkillScrollBar*, kSkillCount> m_bars{};
};

}  // namespace corvantis
