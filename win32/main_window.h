#pragma once

#include <windows.h>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>
#include <string>
#include <string_view>

#include "game_folder_question_dialog.h"
#include "information_dialog.h"
#include "layout_scale.h"
#include "main_menu.h"
#include "portrait_images.h"
#include "portrait_selection.h"
#include "screen_reader_names.h"
#include "sheet_control_windows.h"
#include "skill_budget.h"
#include "unsaved_sheet.h"

namespace corvantis {

// The program's main window, the character sheet: a sizable top-level window with the menu bar
// and the program icon, its controls made from the sheet's control table and laid out at the
// monitor's pixels per inch. The skill bars run the skill point budget, the up-down control the
// portrait choice, the Create Character button writes the operative's files into the game folder.
// Closing it, like File > Exit, ends the event loop with exit code 0. Every message it handles
// runs guarded: an exception is shown, and the program goes on.
class MainWindow {
public:
    // Creates the window, hidden. Throws std::system_error when the system refuses it.
    explicit MainWindow(HINSTANCE instance);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND Handle() const { return m_window; }

    // Shows the window as the program starts: centred on its monitor's work area, never beyond
    // its left or top edge, the focus on the first field.
    void Show(int showCommand);

    // The sheet's control of that object name; nullptr when there is none.
    HWND Control(std::string_view objectName) const { return m_controls.Control(objectName); }

    // Lays the sheet out at `dpi` (as when the window moves to a monitor of that setting), and
    // the scale that gave.
    void LayOut(int dpi);
    LayoutScale Scale() const { return m_controls.Scale(); }

    // The game folder the character files go to.
    const std::filesystem::path& GameFolder() const { return m_gameFolder; }
    void SetGameFolder(const std::filesystem::path& folder);

    int PicIndex() const { return m_portrait.picIndex(); }

    // File > Open Operative... for `actorFile`: the sheet filled from the operative's files, as
    // the player would have entered them; what could not be taken over is told.
    void OpenOperativeFile(const std::filesystem::path& actorFile);

    // The choosers File > Open Operative... and File > Game Folder... open (the system's own
    // unless replaced); each gives nothing when the player cancels.
    using ChooseFunction = std::function<std::optional<std::filesystem::path>(
        HWND owner, const std::filesystem::path& startIn)>;
    void SetChooseOperative(ChooseFunction choose) { m_chooseOperative = std::move(choose); }
    void SetChooseFolder(ChooseFunction choose) { m_chooseFolder = std::move(choose); }

    // The search "Where is the game?" runs (this computer's own places unless replaced).
    void SetFindGames(FindGamesFunction findGames) { m_findGames = std::move(findGames); }

    // "Where is the game?" at a start without a usable game folder; the folder chosen there
    // becomes the game folder and is remembered, as File > Game Folder... does.
    void AskForGameFolderAtStart();

    // The shortcut keys of the menu (Ctrl+O), for the event loop.
    HACCEL Accelerators() const { return m_accelerators; }

    // Whether the sheet was changed since the start, the last Create Character or the last Open
    // Operative; File > Exit, closing the window and Open Operative ask before dropping that.
    bool SheetChanged() const;

    // The dialogs, for finding their windows while shown.
    const InformationDialog& AboutBox() const { return m_aboutBox; }
    const InformationDialog& CharacterCreatedDialog() const { return m_characterCreated; }

    // The client area's size at 96 pixels per inch.
    static SIZE ClientSizeAt96Dpi();

    // The window class's name, by which tests and the benchmark find the window.
    static const wchar_t* ClassName();

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    static LRESULT CALLBACK UpDownKeys(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR self);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void HandleMenuCommand(MenuCommand command);
    void HandleControlCommand(HWND control, int notification);
    void ExitCommand();
    void AboutCommand();
    void OpenOperativeCommand();
    void GameFolderCommand();
    void SwitchGameFolder(const std::filesystem::path& folder);
    void AskWhereTheGameIs(const std::optional<std::filesystem::path>& current);
    std::string OperativeName() const;
    std::vector<std::string> FillSheet(const SheetValues& values);
    void DpiChanged(int dpi, const RECT& suggested);
    void FitClientArea();

    void ShowStartingState();
    void SkillBarScrolled(HWND bar, int code);
    void MoveSkillBar(int skill, int position);
    void UpDownMoved();
    void ClickPortraitArrow(UpDownButton button);
    void PortraitKey(WPARAM key);
    void StepPortrait(UpDownButton button);
    void ShowPortrait();
    void DrawPortrait(const DRAWITEMSTRUCT& item);
    void FollowRadioSelection();
    void CreateCharacter();
    void ShowRemainingPoints(const std::string& remaining);
    void ShowMeasuresPreview();
    void FocusField(std::string_view objectName);
    SheetSnapshot CurrentSnapshot() const;
    void MarkSaved();
    bool MayDiscardChanges();

    HINSTANCE m_instance;
    HWND m_window = nullptr;
    ScreenReaderNames m_names;
    SheetControlWindows m_controls;
    SkillBudget m_budget;
    PortraitSelection m_portrait;
    GdiBitmap m_portraitBitmap;
    int m_upDownPosition = 0;
    HWND m_lastFocus = nullptr;
    std::filesystem::path m_gameFolder;
    InformationDialog m_aboutBox;
    InformationDialog m_characterCreated;
    ChooseFunction m_chooseOperative;
    ChooseFunction m_chooseFolder;
    FindGamesFunction m_findGames;
    UnsavedSheet m_unsaved;
    HACCEL m_accelerators = nullptr;
};

}  // namespace corvantis
