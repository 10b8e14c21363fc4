#pragma once

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "create_character.h"
#include "game_folder_question.h"
#include "operative_lock.h"
#include "portrait_selection.h"
#include "sheet_values.h"
#include "skill_budget.h"
#include "unsaved_sheet.h"

namespace corvantis {

class SheetView;

// The keys a control with a position (the portrait up-down) acts on.
enum class NavigationKey { Left, Right, Up, Down, PageUp, PageDown, Home, End };

// What the flows use from outside the window: the core's commands, how long to wait for another
// writer, and the search. The real ones unless a test puts others in their place.
struct SheetServices {
    std::function<CreateCharacterResult(const SheetValues&, const std::filesystem::path&)>
        createFiles = [](const SheetValues& sheet, const std::filesystem::path& gameFolder) {
            return CreateCharacterFiles(sheet, gameFolder);
        };
    // Whether the operative's files could be written now (CheckCharacterFiles).
    std::function<CreateCharacterResult(std::string_view, const std::filesystem::path&)>
        checkFiles = [](std::string_view lastName, const std::filesystem::path& gameFolder) {
            return CheckCharacterFiles(lastName, gameFolder);
        };
    // How long Create Character waits while another program writes the same operative.
    std::chrono::milliseconds operativeLockWait = kOperativeLockWait;
    FindGamesFunction findGames = FindGamesOnThisComputer;
};

// How Create Character ended, once the sheet's values were read and the replace question
// answered: whether the character was created (confirm it; the sheet is saved), else what to tell
// the player (UTF-8) and whether to send the player to the last name.
struct CreateCharacterOutcome {
    bool created = false;
    std::string warning;
    bool focusLastName = false;
};
// Holding the lock of the operative (`lastName` as typed, UTF-8; `values.lastName` its
// Windows-1252 bytes), checks that all three files can be written, keeps the current files of the
// operative, then writes the new ones; stops at the first step that fails, before anything is
// changed. Every window's Create Character ends here. `gameFolderIsWorkingFolder`: the game folder
// is the one the program was started in, which a missing data folder may show to be the wrong one.
CreateCharacterOutcome WriteOperativeFiles(const SheetValues& values, const std::string& lastName,
                                           const std::filesystem::path& gameFolder,
                                           const SheetServices& services = {},
                                           bool gameFolderIsWorkingFolder = false);

// Where the program starts: the game folder and whether it is the folder the program was started
// in, whether it asks "Where is the game?" once the sheet shows, what it warns of then, and the
// operative it opens then.
struct StartUpPlan {
    std::filesystem::path gameFolder;
    bool askForGameFolder = false;
    std::optional<std::filesystem::path> operativeFile;
    bool gameFolderIsWorkingFolder = false;
    // A game folder given on the command line that lacks data folders, as the chooser warns of
    // one; empty when there is nothing to warn of.
    std::string warning;
};
// From the command line's game folder and actor file (none when not given) and the working folder.
StartUpPlan PlanStartUp(const std::optional<std::filesystem::path>& gameFolderGiven,
                        const std::optional<std::filesystem::path>& operativeFile,
                        const std::filesystem::path& workingFolder);

// What happens, and in which order, when the player acts on the character sheet: the window
// forwards each event here, and this decides, asking the window (a SheetView) to show, ask and
// change its controls. The sheet's own state (the skill point budget, the portrait chosen, the
// game folder, what was last written or opened) lives here.
class SheetFlow {
public:
    explicit SheetFlow(SheetView& view, SheetServices services = {});

    SheetServices& Services() { return m_services; }

    // The sheet as the program starts: portrait 0, every value label at its bar, the remaining
    // points; nothing to save.
    void ShowStartingState();
    // Once the sheet shows: the plan's warning, "Where is the game?" when the plan says so, then
    // the operative given.
    void AfterFirstShowing(const StartUpPlan& plan);

    const std::filesystem::path& GameFolder() const { return m_gameFolder; }
    // Uses `folder` from now on and shows it; `isWorkingFolder`: it is the folder the program was
    // started in, taken for want of another.
    void SetGameFolder(const std::filesystem::path& folder, bool isWorkingFolder = false);

    int PicIndex() const { return m_portrait.picIndex(); }

    // A skill bar moved (a click, a drag, a key, the program): the budget may push it back; the
    // value label, the remaining points and what a screen reader is told follow.
    void SkillBarMoved(int skill);
    // The portrait up-down control moved one step.
    void PortraitStepped(UpDownButton button);
    // A key on the portrait up-down: Left, Down and Page Up step back, Right, Up and Page Down
    // forwards, Home and End go to the first and the last portrait. False for other keys.
    bool PortraitKey(NavigationKey key);
    // The height or the weight was typed: the preview of what the profile will hold.
    void MeasuresChanged();

    void CreateCharacter();
    // File > Open Operative...: the discard question, the chooser, then OpenOperativeFile.
    void OpenOperative();
    // An actor file chosen (or given on the command line): the sheet filled from its operative.
    void OpenOperativeFile(const std::filesystem::path& actorFile);
    // File > Game Folder...: "Where is the game?" with the game folder now marked.
    void ChooseGameFolder();
    // "Where is the game?" at a start without a usable game folder.
    void AskForGameFolderAtStart();
    // Uses `folder` from now on and remembers it, warning when it lacks data folders.
    void SwitchGameFolder(const std::filesystem::path& folder);
    void ShowAbout();
    // File > Exit: ends the program once the player agrees to drop unsaved changes.
    void Exit();
    // Closing the window: whether it may close (the same question as Exit).
    bool MayClose();

    // Whether the sheet was changed since the start, the last Create Character or the last Open
    // Operative.
    bool SheetChanged() const;
    // Puts an operative's values into the sheet as a player would have entered them; gives what
    // could not be taken over as it was.
    std::vector<std::string> FillSheet(const SheetValues& values);

private:
    SheetSnapshot CurrentSnapshot() const;
    void MarkSaved();
    bool MayDiscardChanges();
    // Shows the points left, and gives them to every skill bar but `announcedSkill` (the one
    // that just told them) as its description.
    void ShowRemainingPoints(const std::string& remaining, int announcedSkill = -1);
    void ShowPortrait();
    void AskWhereTheGameIs(const std::optional<std::filesystem::path>& current);
    std::optional<SheetValues> ReadSheetValues();
    // Asks before an existing operative is replaced; false when Create Character must stop.
    bool MayReplaceOperative(const std::string& lastName, const std::string& lastNameBytes);

    SheetView& m_view;
    SheetServices m_services;
    SkillBudget m_budget;
    PortraitSelection m_portrait;
    UnsavedSheet m_unsaved;
    std::filesystem::path m_gameFolder;
    bool m_gameFolderIsWorkingFolder = false;
};

// The operative's first and last name as the sheet shows them, one blank between, without the
// blanks and tabs around them (as the files' readers take values).
std::string OperativeName(std::string_view firstName, std::string_view lastName);

// Every control of the sheet (indexes into SheetControls()) in the order a screen reader reads
// them and Tab walks them: each control that Tab reaches after the texts before it that name no
// other control (a value label, a caption) and its own heading; the sex pair at the Male button's
// place; the texts after the last control at the end.
std::vector<std::size_t> SheetReadingOrder();

// The sheet's controls that Tab reaches, in order; the two buttons of the sex pair share one
// place, in table order.
std::vector<std::string> SheetTabOrder();

}  // namespace corvantis
