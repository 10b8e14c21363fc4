#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game_folder_question.h"
#include "portrait_selection.h"
#include "question.h"

namespace corvantis {

// The dialogs the sheet shows from their tables, modal, until the player closes them.
enum class SheetDialog { About, CharacterCreated };

// What the sheet's flows ask of a window: the character sheet's controls by their object names
// (sheet_controls.h), the questions and messages, the choosers and the dialogs. Each window (Qt,
// the Windows API) implements it and does nothing of its own accord: the flows decide what
// happens and in which order. Texts are UTF-8.
class SheetView {
public:
    virtual ~SheetView() = default;

    // The text an edit, a list's edit, the history memo or a label shows.
    virtual std::string FieldText(std::string_view objectName) const = 0;
    // Sets a field's text as if typed (the memo's line breaks as CR LF).
    virtual void SetFieldText(std::string_view objectName, const std::string& text) = 0;
    // Sets a label's text; the label sizes itself to it.
    virtual void SetLabelText(std::string_view objectName, const std::string& text) = 0;
    // Puts the keyboard focus on a field, its text selected.
    virtual void FocusField(std::string_view objectName) = 0;

    // A skill bar's position, and setting it without raising its change (the flow runs the
    // budget itself).
    virtual int SkillBarPosition(int skill) const = 0;
    virtual void SetSkillBarPosition(int skill, int position) = 0;

    // The sex pair: whether Female is selected; selecting one selects the other off.
    virtual bool FemaleSelected() const = 0;
    virtual void SelectFemale(bool female) = 0;

    // The portrait up-down control's position, and a click on one of its arrows: the control
    // moves a step unless it stands at that end, and a step that moved it reaches the flow as
    // PortraitStepped, as a player's click does.
    virtual int PortraitUpDownPosition() const = 0;
    virtual void ClickPortraitArrow(UpDownButton button) = 0;
    // How many portraits the program carries (asked at every step, never held).
    virtual int PortraitCount() const = 0;
    // Shows portrait `picIndex`, the picture named `imageName` for screen readers, on the screen
    // before the next event is handled; the up-down that chooses it takes `chooserValue` as the
    // value a screen reader reads, and tells the reader when it changed.
    virtual void ShowPortrait(int picIndex, const std::string& imageName,
                              const std::string& chooserValue) = 0;

    // What a screen reader calls a control, and what it reads after the control's name and value.
    virtual void SetAccessibleName(std::string_view objectName, const std::string& name) = 0;
    virtual void SetAccessibleDescription(std::string_view objectName, const std::string& text) = 0;
    // Gives a skill bar that moved the description `announcement` (the points left) and has the
    // screen reader say it.
    virtual void AnnounceSkillPoints(int skill, const std::string& announcement) = 0;

    // Asks `question` in a box over the sheet and gives the index of the answer chosen.
    virtual int Ask(const Question& question) = 0;
    // A warning with one OK button.
    virtual void Warn(const std::string& text) = 0;
    virtual void ShowDialog(SheetDialog dialog) = 0;

    // The system's file chooser for an operative's actor file, opening at `startIn`; nothing when
    // the player cancels.
    virtual std::optional<std::filesystem::path> ChooseOperativeFile(
        const std::filesystem::path& startIn) = 0;
    // "Where is the game?" over the sheet, `current` marked in its list, searching with
    // `findGames`; the folder chosen, nothing for "Not Now".
    virtual std::optional<std::filesystem::path> AskWhereTheGameIs(
        const std::optional<std::filesystem::path>& current, const FindGamesFunction& findGames) = 0;
    // Shows which game folder is in use (`tip`: GameFolderTip) in the status line along the
    // sheet's bottom edge (kGameFolderStatusLine), and where the window has tips, as File > Game
    // Folder...'s tip.
    virtual void ShowGameFolder(const std::string& tip) = 0;

    // Ends the program with exit code 0; the window goes with it.
    virtual void EndProgram() = 0;
};

}  // namespace corvantis
