// The sheet window as the flow's view: each request carried out on the Windows controls.

#include "main_window.h"

#include <commctrl.h>

#include "portrait_images.h"
#include "sheet_messages.h"
#include "wide_text.h"
#include "window_plumbing.h"

namespace corvantis {

std::string MainWindow::FieldText(std::string_view objectName) const {
    return Narrow(WindowTextOf(Control(objectName)));
}

void MainWindow::SetFieldText(std::string_view objectName, const std::string& text) {
    // A name the sheet has no control for is passed over silently, and so it is in most of the
    // setters below.
    if (const HWND field = Control(objectName)) SetWindowTextW(field, Widen(text).c_str());
}

void MainWindow::SetLabelText(std::string_view objectName, const std::string& text) {
    m_controls.SetLabelText(objectName, Widen(text));
}

void MainWindow::ShowGameFolder(const std::string& tip) {
    // Kept even when there is no status line, so that GameFolderTip() gives the text last shown
    // either way.
    m_gameFolderTip = tip;
    if (const HWND status = Control(kGameFolderStatusLine))
        SetWindowTextW(status, Widen(tip).c_str());
}

void MainWindow::FocusField(std::string_view objectName) {
    const HWND field = Control(objectName);
    if (!field) return;
    SetFocus(field);
    // Set together with the focus, so that the window's record of the last focused control names
    // this field.
    m_lastFocus = field;
    // The whole text selected, so that what the player types next replaces it.
    const SheetControl* entry = m_controls.TableEntry(field);
    // A combo box types into an edit control inside it, so it needs a message of its own. Both
    // messages select from 0 to -1, the end, but CB_SETEDITSEL takes the pair packed into lParam
    // while EM_SETSEL takes the start in wParam and the end in lParam.
    if (entry && entry->kind == ControlKind::ComboBox) {
        SendMessageW(field, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    } else {
        SendMessageW(field, EM_SETSEL, 0, -1);
    }
}

int MainWindow::SkillBarPosition(int skill) const {
    // SB_CTL because the handle is itself a scroll bar control; the other values name a bar on a
    // window's edge.
    return GetScrollPos(Control(SkillBarName(skill)), SB_CTL);
}

void MainWindow::SetSkillBarPosition(int skill, int position) {
    SetScrollPos(Control(SkillBarName(skill)), SB_CTL, position, TRUE);
}

bool MainWindow::FemaleSelected() const {
    return SendMessageW(Control(kFemaleButton), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void MainWindow::SelectFemale(bool female) {
    // BM_SETCHECK changes only the button it is sent to, so both are set to leave exactly one
    // checked. It sends no click notification either, which is why FollowRadioSelection is called
    // here directly.
    SendMessageW(Control(kMaleButton), BM_SETCHECK, female ? BST_UNCHECKED : BST_CHECKED, 0);
    SendMessageW(Control(kFemaleButton), BM_SETCHECK, female ? BST_CHECKED : BST_UNCHECKED, 0);
    FollowRadioSelection();
}

// The flow hears of a step only when the up-down really moved: at a limit Click gives nothing, and
// the portrait stays.
void MainWindow::ClickPortraitArrow(UpDownButton button) {
    if (const std::optional<UpDownButton> moved = m_portrait.Click(button))
        m_flow.PortraitStepped(*moved);
}

int MainWindow::PortraitCount() const {
    // Qualified on purpose: the plain name would find this member function and call itself without
    // end.
    return corvantis::PortraitCount();
}

void MainWindow::ShowPortrait(int picIndex, const std::string& imageName,
                              const std::string& chooserValue) {
    // The picture is loaded for the scale of the current layout, so the controls must have been
    // laid out for the right monitor first.
    m_portrait.Show(m_instance, picIndex, imageName, m_controls.Scale());
    if (const HWND image = m_portrait.Image()) m_names.Name(image, imageName);
    // The up-down's value as a screen reader reads it, "3 of 31", in place of its position.
    if (const HWND upDown = m_portrait.UpDown(); upDown && m_names.Value(upDown, chooserValue))
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, upDown, OBJID_CLIENT, CHILDID_SELF);
}

void MainWindow::SetAccessibleName(std::string_view objectName, const std::string& name) {
    const HWND control = Control(objectName);
    if (!control) return;
    // Named before the event goes out, since a screen reader may answer the event by asking for
    // the name at once.
    m_names.Name(control, name);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

void MainWindow::SetAccessibleDescription(std::string_view objectName, const std::string& text) {
    const HWND control = Control(objectName);
    if (control && m_names.Describe(control, text))
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

void MainWindow::AnnounceSkillPoints(int skill, const std::string& announcement) {
    const HWND bar = Control(SkillBarName(skill));
    if (!bar) return;
    // The description is in place before either event. Its own event depends on what Describe
    // returns, but the value event below is raised on every call.
    if (m_names.Describe(bar, announcement))
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, bar, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, bar, OBJID_CLIENT, CHILDID_SELF);
}

int MainWindow::Ask(const Question& question) {
    return AskQuestion(m_window, question);
}

void MainWindow::Warn(const std::string& text) {
    ShowSheetWarning(m_window, text);
}

void MainWindow::ShowDialog(SheetDialog dialog) {
    // There is no default case: a value added to SheetDialog shows nothing until it gets a case
    // here.
    switch (dialog) {
        case SheetDialog::About:
            m_aboutBox.ShowModal(m_window);
            break;
        case SheetDialog::CharacterCreated:
            m_characterCreated.ShowModal(m_window);
            break;
    }
}

std::optional<std::filesystem::path> MainWindow::ChooseOperativeFile(
    const std::filesystem::path& startIn) {
    // Without a chooser the answer is the same as a cancel; calling an empty std::function would
    // throw.
    if (!m_chooseOperative) return std::nullopt;
    return m_chooseOperative(m_window, startIn);
}

std::optional<std::filesystem::path> MainWindow::AskWhereTheGameIs(
    const std::optional<std::filesystem::path>& current, const FindGamesFunction& findGames) {
    // Made anew for each question, so a chooser set through SetChooseFolder counts from the next
    // question on.
    GameFolderQuestionDialog question(m_instance, findGames, m_chooseFolder);
    return question.Ask(m_window, current);
}

// Returns at once: the quit message is only posted, and the code that asked for the end still runs
// to its own end. RunMessageLoop later returns the 0 as the exit code.
void MainWindow::EndProgram() {
    // Ends the event loop; the window goes with the program.
    PostQuitMessage(0);
}

}  // namespace corvantis
