#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game_folder_question_dialog.h"
#include "information_dialog.h"
#include "layout_scale.h"
#include "main_menu.h"
#include "portrait_control.h"
#include "screen_reader_names.h"
#include "sheet_control_windows.h"
#include "sheet_flow.h"
#include "sheet_view.h"

namespace corvantis {

// The program's main window, the character sheet: a sizable top-level window with the menu bar
// and the program icon, its controls made from the sheet's control table and laid out at the
// monitor's pixels per inch. What happens when the player acts is the sheet's flow's (SheetFlow):
// the window hands it every event and carries out what it asks, as its SheetView. Closing it,
// like File > Exit, ends the event loop with exit code 0 once the flow agrees. Every message it
// handles runs guarded: an exception is shown, and the program goes on.
class MainWindow final : public SheetView {
public:
    // Creates the window, hidden, with the sheet's starting state. Throws std::system_error when
    // the system refuses it.
    explicit MainWindow(HINSTANCE instance);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND Handle() const { return m_window; }
    SheetFlow& Flow() { return m_flow; }

    // Shows the window as the program starts: placed by the sheet's rule on its monitor's work
    // area, the focus on the first field.
    void Show(int showCommand);

    // The sheet's control of that object name; nullptr when there is none.
    HWND Control(std::string_view objectName) const { return m_controls.Control(objectName); }

    // Lays the sheet out at `dpi` (as when the window moves to a monitor of that setting), and
    // the scale that gave.
    void LayOut(int dpi);
    LayoutScale Scale() const { return m_controls.Scale(); }

    // The flow's game folder, the one the character files go to, and the folder as the player
    // reads it in the status line.
    const std::filesystem::path& GameFolder() const { return m_flow.GameFolder(); }
    void SetGameFolder(const std::filesystem::path& folder, bool isWorkingFolder = false) {
        m_flow.SetGameFolder(folder, isWorkingFolder);
    }
    const std::string& GameFolderTip() const { return m_gameFolderTip; }

    int PicIndex() const { return m_flow.PicIndex(); }

    // File > Open Operative... for `actorFile`, as the flow runs it.
    void OpenOperativeFile(const std::filesystem::path& actorFile) {
        m_flow.OpenOperativeFile(actorFile);
    }
    // "Where is the game?" at a start without a usable game folder.
    void AskForGameFolderAtStart() { m_flow.AskForGameFolderAtStart(); }

    // The choosers File > Open Operative... and "Browse..." open (the system's own unless
    // replaced); each gives nothing when the player cancels.
    using ChooseFunction = std::function<std::optional<std::filesystem::path>(
        HWND owner, const std::filesystem::path& startIn)>;
    void SetChooseOperative(ChooseFunction choose) { m_chooseOperative = std::move(choose); }
    void SetChooseFolder(ChooseFunction choose) { m_chooseFolder = std::move(choose); }
    // The search "Where is the game?" runs (this computer's own places unless replaced).
    void SetFindGames(FindGamesFunction findGames) {
        m_flow.Services().findGames = std::move(findGames);
    }

    // The shortcut keys of the menu (Ctrl+O), for the event loop.
    HACCEL Accelerators() const { return m_accelerators; }

    // Whether the sheet was changed since the start, the last Create Character or the last Open
    // Operative.
    bool SheetChanged() const { return m_flow.SheetChanged(); }

    // The dialogs, for finding their windows while shown.
    const InformationDialog& AboutBox() const { return m_aboutBox; }
    const InformationDialog& CharacterCreatedDialog() const { return m_characterCreated; }

    // The client area's size at 96 pixels per inch.
    static SIZE ClientSizeAt96Dpi();

    // The window class's name, by which tests and the benchmark find the window.
    static const wchar_t* ClassName();

    // SheetView: what the flow asks of the window.
    std::string FieldText(std::string_view objectName) const override;
    void SetFieldText(std::string_view objectName, const std::string& text) override;
    void SetLabelText(std::string_view objectName, const std::string& text) override;
    void FocusField(std::string_view objectName) override;
    int SkillBarPosition(int skill) const override;
    void SetSkillBarPosition(int skill, int position) override;
    bool FemaleSelected() const override;
    void SelectFemale(bool female) override;
    int PortraitUpDownPosition() const override { return m_portrait.Position(); }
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

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void HandleMenuCommand(MenuCommand command);
    void HandleControlCommand(HWND control, int notification);
    void SkillBarScrolled(HWND bar, int code);
    void UpDownMoved();
    void FollowRadioSelection();
    void DpiChanged(int dpi, const RECT& suggested);
    void FitClientArea();

    HINSTANCE m_instance;
    HWND m_window = nullptr;
    ScreenReaderNames m_names;
    SheetControlWindows m_controls;
    PortraitControl m_portrait;
    HWND m_lastFocus = nullptr;
    std::string m_gameFolderTip;
    InformationDialog m_aboutBox;
    InformationDialog m_characterCreated;
    ChooseFunction m_chooseOperative;
    ChooseFunction m_chooseFolder;
    HACCEL m_accelerators = nullptr;
    SheetFlow m_flow;
};

}  // namespace corvantis
