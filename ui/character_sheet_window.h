#pragma once

#include <QMainWindow>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>

#include "create_character.h"
#include "portrait_selection.h"
#include "portrait_set.h"
#include "sheet_values.h"
#include "skill_budget.h"
#include "skill_list.h"

class QDialog;
class QLabel;
class QLineEdit;
class QComboBox;
class QRadioButton;
class QPushButton;

namespace corvantis {

class HistoryMemo;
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

    // The chosen portrait, which also picks the head model.
    int picIndex() const { return m_portrait.picIndex(); }

    void ExitProgram();
    void ShowAboutBox();
    void CreateCharacter();
    void StepPortrait(UpDownButton button);

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct SkillRow {
        QLabel* value = nullptr;
        SkillScrollBar* bar = nullptr;
    };

    void BuildMenu();
    void BuildControls(QWidget* sheet);
    void BuildSkillRows(QWidget* sheet);
    void SetTabOrder();
    void PlaceOnScreen();
    // Runs at every change of a skill bar's position, nested too when it moves its own bar back.
    void SkillBarChanged(int skill);
    void ShowPortrait();
    std::optional<SheetValues> ReadSheetValues();
    void ShowWarning(const QString& text);

    SkillBudget m_budget;
    PortraitSelection m_portrait;
    PortraitSet m_portraits;
    CreateFilesFunction m_createFiles;
    bool m_placed = false;

    QDialog* m_aboutBox = nullptr;
    QDialog* m_confirmation = nullptr;

    QLineEdit* m_firstName = nullptr;
    QLineEdit* m_lastName = nullptr;
    QComboBox* m_nationality = nullptr;
    QRadioButton* m_male = nullptr;
    QRadioButton* m_female = nullptr;
    QLineEdit* m_idFirst = nullptr;
    QLineEdit* m_idSecond = nullptr;
    QLabel* m_image = nullptr;
    HorizontalUpDown* m_upDown = nullptr;
    QLineEdit* m_hair = nullptr;
    QLineEdit* m_eyes = nullptr;
    QComboBox* m_specialty = nullptr;
    HistoryMemo* m_history = nullptr;
    std::array<SkillRow, kSkillCount> m_skills{};
    QLabel* m_remainingCaption = nullptr;
    QLabel* m_remaining = nullptr;
    QLineEdit* m_height = nullptr;
    QLineEdit* m_weight = nullptr;
    QComboBox* m_month = nullptr;
    QComboBox* m_day = nullptr;
    QLineEdit* m_year = nullptr;
    QPushButton* m_create = nullptr;
};

}  // namespace corvantis
