/*
 * Builds the sheet's widgets from the control table and hands what the player does to m_flow,
 * which decides what happens and calls back into the window as its SheetView. Construction makes
 * the widgets first, then gives the flow a game folder, and connects the signals just before the
 * flow shows its starting state. Menu commands, button clicks and field edits run inside
 * RunGuarded, because Qt does not support exceptions that leave a handler and pass through its
 * event loop. Widgets are looked up by object name through m_controls, which has to stay in the
 * table's order.
 */
#include "character_sheet_window.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>

#include "accessible_names.h"
#include "enter_key_presses_button.h"
#include "exception_display.h"
#include "horizontal_up_down.h"
#include "main_menu_bar.h"
#include "measures_preview.h"
#include "pixel_fonts.h"
#include "radio_group_keys.h"
#include "reader_interfaces.h"
#include "sheet_controls.h"
#include "sheet_placement.h"
#include "sheet_widgets.h"
#include "skill_scroll_bar.h"

namespace corvantis {

// The flow is handed the window while later members such as m_portraits and m_controls are not
// built yet, so the flow's constructor must not call back into it. The steps in the body depend on
// each other: tab order and connections need the widgets, and the starting state comes last so
// that whatever it changes already reaches the handlers.
CharacterSheetWindow::CharacterSheetWindow(QWidget* parent) : QMainWindow(parent), m_flow(*this) {
    setObjectName(FromLayer(kSheetWindow.objectName));
    setWindowTitle(FromLayer(kSheetWindow.caption));

    m_gameFolderItem =
        BuildMainMenuBar(menuBar(), [this](MenuCommand command) { RunMenuCommand(command); });
    // Controls stand at fixed places on a plain sheet; enlarging the window only adds space.
    auto* sheet = new QWidget(this);
    sheet->setObjectName("sheet");
    const ControlFont& font = kSheetWindow.font;
    // Set on the sheet, so the controls under it inherit the font while the menu bar is left
    // alone.
    sheet->setFont(PixelFont(FromLayer(font.family), font.pixelHeight, font.bold));
    setCentralWidget(sheet);
    InstallReaderInterfaces();
    BuildControls(sheet);
    // Until another is given or chosen, the folder the program was started in.
    std::error_code noWorkingFolder;
    // The error_code overload gives an empty path when the working folder cannot be read, for
    // example because it was deleted; the other overload would throw out of the constructor.
    SetGameFolder(std::filesystem::current_path(noWorkingFolder), true);
    SetTabOrder();
    NameSheetControlsForReaders(sheet);
    PressFocusedButtonOnEnter(this);
    // A main window's size includes its menu bar, so the bar's height is added to leave the full
    // client height to the sheet.
    resize(kSheetWindow.clientWidth, kSheetWindow.clientHeight + menuBar()->sizeHint().height());
    ConnectControls();
    m_flow.ShowStartingState();
}

void CharacterSheetWindow::RunMenuCommand(MenuCommand command) {
    // There is no default branch, so a compiler that checks enum switches can report a command
    // added without a case.
    switch (command) {
        case MenuCommand::OpenOperative:
            OpenOperative();
            break;
        case MenuCommand::ChooseGameFolder:
            ChooseGameFolder();
            break;
        case MenuCommand::Exit:
            ExitProgram();
            break;
        case MenuCommand::About:
            ShowAboutBox();
            break;
        case MenuCommand::None:
            break;
    }
}

// Finds the row by name and returns the widget at the same index. The second bound keeps the
// search inside m_controls even when it holds fewer entries than the table. An unknown name gives
// null.
QWidget* CharacterSheetWindow::Control(std::string_view objectName) const {
    const std::vector<SheetControl>& table = SheetControls();
    for (std::size_t i = 0; i < table.size() && i < m_controls.size(); ++i)
        if (table[i].objectName == objectName) return m_controls[i];
    return nullptr;
}

void CharacterSheetWindow::BuildControls(QWidget* sheet) {
    const std::vector<SheetControl>& table = SheetControls();
    m_controls.reserve(table.size());
    for (const SheetControl& control : table)
        m_controls.push_back(CreateSheetWidget(control, sheet));

    // Each cast gives null when the row is missing or holds another kind of widget. GroupSexPair
    // and ConnectControls use the pointers without testing them, so the table must have both sex
    // buttons, the portrait arrows and a bar for each skill.
    m_male = qobject_cast<QRadioButton*>(Control(kMaleButton));
    m_female = qobject_cast<QRadioButton*>(Control(kFemaleButton));
    m_image = qobject_cast<QLabel*>(Control(kPortraitImage));
    m_upDown = qobject_cast<HorizontalUpDown*>(Control(kPortraitUpDown));
    for (int skill = 0; skill < kSkillCount; ++skill)
        m_bars[static_cast<std::size_t>(skill)] =
            qobject_cast<SkillScrollBar*>(Control(SkillBarName(skill)));
    GroupSexPair(sheet);
}

void CharacterSheetWindow::ConnectControls() {
    // Only the selected button of the pair is reached by Tab.
    auto followSelection = [this] {
        // StrongFocus takes both Tab and clicks, ClickFocus takes clicks only. With the male
        // button checked, Tab stops there and passes over the female one, which the mouse still
        // reaches.
        m_male->setFocusPolicy(m_male->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        m_female->setFocusPolicy(m_female->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    // The toggled signal reports changes only, so the policies are set once by hand for the
    // present state.
    followSelection();
    // Once one of the pair is selected, choosing the other toggles m_male too, so its signal alone
    // covers both buttons.
    connect(m_male, &QRadioButton::toggled, this, followSelection);
    InstallRadioGroupKeys({m_male, m_female});

    connect(m_upDown, &HorizontalUpDown::Clicked, this,
            [this](UpDownButton button) { RunGuarded([&] { m_flow.PortraitStepped(button); }); });
    connect(m_upDown, &HorizontalUpDown::Key, this,
            [this](NavigationKey key) { RunGuarded([&] { m_flow.PortraitKey(key); }); });
    // The handler captures the skill by value, since it runs long after this loop has ended.
    for (int skill = 0; skill < kSkillCount; ++skill) {
        // Each bar has a handler of its own; the flow moves a bar back without raising it again.
        connect(m_bars[static_cast<std::size_t>(skill)], &QScrollBar::valueChanged, this,
                [this, skill] { RunGuarded([&] { m_flow.SkillBarMoved(skill); }); });
    }
    if (auto* create = Control(kCreateButton))
        connect(qobject_cast<QAbstractButton*>(create), &QAbstractButton::clicked, this,
                &CharacterSheetWindow::CreateCharacter);
    // What the profile will hold, as the player types.
    for (const std::string_view field : {kHeightField, kWeightField})
        if (auto* edit = qobject_cast<QLineEdit*>(Control(field)))
            connect(edit, &QLineEdit::textChanged, this,
                    [this] { RunGuarded([&] { m_flow.MeasuresChanged(); }); });
}

void CharacterSheetWindow::GroupSexPair(QWidget* sheet) {
    // A group that draws nothing: it only tells screen readers that the pair is the sex.
    class NamedGroup : public QGroupBox {
    public:
        using QGroupBox::QGroupBox;

    protected:
        void paintEvent(QPaintEvent*) override {}
    };
    auto* group = new NamedGroup(sheet);
    group->setObjectName(FromLayer(kSexGroupObjectName));
    group->setFlat(true);
    group->setAccessibleName(FromLayer(kSexGroupName));
    // Both rectangles count from the sheet's corner, but inside the group they must count from the
    // group's. With buttons at (10, 20) and (10, 40), each 50 by 16, the group takes (10, 20) and
    // 50 by 36, and the buttons go to (0, 0) and (0, 20) in it, so nothing moves on screen.
    const QRect area = m_male->geometry().united(m_female->geometry());
    group->setGeometry(area);
    for (QRadioButton* button : {m_male, m_female}) {
        const QRect place = button->geometry().translated(-area.topLeft());
        // Radio buttons exclude one another among siblings, so both must get the same parent.
        // Reparenting also hides a widget, hence the show() below.
        button->setParent(group);
        button->setGeometry(place);
        button->show();
    }
}

void CharacterSheetWindow::SetTabOrder() {
    QWidget* previous = nullptr;
    for (const std::string& name : SheetTabOrder()) {
        QWidget* control = Control(name);
        // A name without a widget leaves `previous` as it is: for A, a missing name and C, A is
        // linked straight to C.
        if (control == nullptr) continue;
        if (previous) setTabOrder(previous, control);
        previous = control;
    }
}

bool CharacterSheetWindow::event(QEvent* event) {
    // On a screen of another pixel ratio the portrait is taken again at that screen's scale.
    const bool screenChanged = event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
                               || event->type() == QEvent::DevicePixelRatioChange
#endif
        ;
    const bool handled = QMainWindow::event(event);
    // Runs after Qt's own handling of the event. The tests matter because events can arrive before
    // the image label exists or while m_shownPortrait is still -1, when there is no picture to
    // take again.
    if (screenChanged && m_image && m_shownPortrait >= 0)
        m_image->setPixmap(m_portraits.Picture(m_shownPortrait, m_image->devicePixelRatioF()));
    return handled;
}

void CharacterSheetWindow::setVisible(bool visible) {
    // Placed before its window is made, so that the window is made where it belongs: moved once
    // shown, it would make Qt ask the X server where the window and its frame went before the
    // first picture.
    if (visible && !m_placed) {
        // Later showings skip the placement, so a window hidden and shown again is not pulled back
        // to the centre.
        m_placed = true;
        PlaceOnScreen();
    }
    QMainWindow::setVisible(visible);
}

void CharacterSheetWindow::showEvent(QShowEvent* event) {
    // Show events also come when a minimized window is restored; the flag keeps those from taking
    // the focus away from the field in use.
    if (!m_focused) {
        m_focused = true;
        if (QWidget* first = Control(kFirstFocus)) first->setFocus(Qt::TabFocusReason);
    }
    QMainWindow::showEvent(event);
}

void CharacterSheetWindow::PlaceOnScreen() {
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn) return;
    // The screen less the desktop's panels, as the sheet is placed on every system. No frame is
    // known before the first showing: the usual one is assumed.
    const QRect area = shownOn->availableGeometry();
    // move() sets the corner of the frame, not of the client area, so the outer size is the one to
    // centre.
    const ScreenPoint place =
        CentredSheetPlace({area.left(), area.top(), area.width(), area.height()},
                          kSheetWindow.outerWidth, kSheetWindow.outerHeight);
    move(place.left, place.top);
}

void CharacterSheetWindow::SetDialogs(DialogMaker aboutBox, DialogMaker confirmation) {
    m_aboutBox = std::move(aboutBox);
    m_confirmation = std::move(confirmation);
}

void CharacterSheetWindow::SetDialogs(QDialog* aboutBox, QDialog* confirmation) {
    // The makers hold plain pointers and give the same dialog at each call, so both dialogs must
    // live as long as they may be shown.
    SetDialogs([aboutBox] { return aboutBox; }, [confirmation] { return confirmation; });
}

void CharacterSheetWindow::SetCreateFiles(CreateFilesFunction createFiles) {
    // What takes the writer's place takes its checks too: it decides what is refused.
    m_flow.Services().checkFiles = [](std::string_view, const std::filesystem::path&) {
        return CreateCharacterResult{};
    };
    m_flow.Services().createFiles = std::move(createFiles);
}

void CharacterSheetWindow::SetChooseOperative(ChooseOperativeFunction chooseOperative) {
    m_chooseOperative = std::move(chooseOperative);
}

void CharacterSheetWindow::SetChooseFolder(ChooseFolderFunction chooseFolder) {
    m_chooseFolder = std::move(chooseFolder);
}

void CharacterSheetWindow::SetFindGames(FindGamesFunction findGames) {
    m_flow.Services().findGames = std::move(findGames);
}

void CharacterSheetWindow::SetGameFolder(const std::filesystem::path& folder,
                                         bool isWorkingFolder) {
    m_flow.SetGameFolder(folder, isWorkingFolder);
}

void CharacterSheetWindow::OpenOperative() {
    RunGuarded([this] { m_flow.OpenOperative(); });
}

void CharacterSheetWindow::OpenOperativeFile(const std::filesystem::path& actorFile) {
    // Capturing by reference is fine here because RunGuarded runs the function before it returns.
    RunGuarded([this, &actorFile] { m_flow.OpenOperativeFile(actorFile); });
}

void CharacterSheetWindow::ChooseGameFolder() {
    RunGuarded([this] { m_flow.ChooseGameFolder(); });
}

void CharacterSheetWindow::AskForGameFolderAtStart() {
    RunGuarded([this] { m_flow.AskForGameFolderAtStart(); });
}

void CharacterSheetWindow::SwitchGameFolder(const std::filesystem::path& folder) {
    RunGuarded([this, &folder] { m_flow.SwitchGameFolder(folder); });
}

void CharacterSheetWindow::ExitProgram() {
    RunGuarded([this] { m_flow.Exit(); });
}

void CharacterSheetWindow::ShowAboutBox() {
    RunGuarded([this] { m_flow.ShowAbout(); });
}

void CharacterSheetWindow::CreateCharacter() {
    RunGuarded([this] { m_flow.CreateCharacter(); });
}

bool CharacterSheetWindow::MayDiscardChanges() {
    bool mayLeave = true;  // a failure while asking never keeps the player in the program
    // When MayClose throws, the assignment is skipped and mayLeave keeps its first value.
    RunGuarded([this, &mayLeave] { mayLeave = m_flow.MayClose(); });
    return mayLeave;
}

// Not guarded, unlike the commands above: an exception from the flow goes on to the caller, who
// then gets no notes.
QStringList CharacterSheetWindow::FillSheet(const SheetValues& values) {
    QStringList notes;
    for (const std::string& note : m_flow.FillSheet(values)) notes << FromLayer(note);
    return notes;
}

// An ignored close event leaves the window open with the sheet as it was.
void CharacterSheetWindow::closeEvent(QCloseEvent* event) {
    if (MayDiscardChanges())
        event->accept();
    else
        event->ignore();
}

}  // namespace corvantis
