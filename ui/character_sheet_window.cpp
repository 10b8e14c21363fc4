#include "character_sheet_window.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "accessible_names.h"
#include "create_character_report.h"
#include "discard_question.h"
#include "enter_key_presses_button.h"
#include "exception_display.h"
#include "game_folder_contents.h"
#include "game_folder_rule.h"
#include "history_memo.h"
#include "horizontal_up_down.h"
#include "last_name_check.h"
#include "main_menu.h"
#include "measures_preview.h"
#include "menu_bar_keyboard.h"
#include "path_text.h"
#include "pixel_fonts.h"
#include "program_icon.h"
#include "program_identity.h"
#include "radio_group_keys.h"
#include "replace_question.h"
#include "sheet_controls.h"
#include "sheet_placement.h"
#include "sheet_text_encoding.h"
#include "sheet_widgets.h"
#include "skill_scroll_bar.h"

namespace corvantis {

namespace {

QSize OuterSizeEstimate() {
    return {kSheetWindow.outerWidth, kSheetWindow.outerHeight};
}

// Labels size themselves to their text, growing to the right from where they stand.
void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

}  // namespace

CharacterSheetWindow::CharacterSheetWindow(QWidget* parent)
    : QMainWindow(parent),
      m_createFiles([](const SheetValues& sheet, const std::filesystem::path& gameFolder) {
          return CreateCharacterFiles(sheet, gameFolder);
      }) {
    setObjectName(QString::fromUtf8(kSheetWindow.objectName.data(),
                                    static_cast<qsizetype>(kSheetWindow.objectName.size())));
    setWindowTitle(QString::fromUtf8(kSheetWindow.caption.data(),
                                     static_cast<qsizetype>(kSheetWindow.caption.size())));
    setWindowIcon(ProgramIcon());

    BuildMenu();
    std::error_code noWorkingFolder;
    SetGameFolder(std::filesystem::current_path(noWorkingFolder));
    // Controls stand at fixed places on a plain sheet; enlarging the window only adds space.
    auto* sheet = new QWidget(this);
    sheet->setObjectName("sheet");
    const ControlFont& font = kSheetWindow.font;
    sheet->setFont(
        PixelFont(QString::fromUtf8(font.family.data(), static_cast<qsizetype>(font.family.size())),
                  font.pixelHeight, font.bold));
    setCentralWidget(sheet);
    BuildControls(sheet);
    SetTabOrder();
    NameSheetControls(sheet);
    PressFocusedButtonOnEnter(this);
    resize(kSheetWindow.clientWidth, kSheetWindow.clientHeight + menuBar()->sizeHint().height());

    // The starting state: portrait 0, every value label at its bar, the remaining points.
    ShowPortrait();
    for (SkillRow& row : m_skills) SetLabelText(row.value, QString::number(row.bar->value()));
    SetLabelText(m_remaining, QString::fromStdString(m_budget.RemainingText()));
    NameRemainingPoints(m_remainingCaption, m_remaining);
    MarkSaved();
}

void CharacterSheetWindow::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(
        QString::fromUtf8(kMainMenuName.data(), static_cast<qsizetype>(kMainMenuName.size())));
    QMenu* menu = nullptr;
    for (const MenuEntry& entry : kMainMenu) {
        const QString caption =
            QString::fromUtf8(entry.caption.data(), static_cast<qsizetype>(entry.caption.size()));
        const QString name = QString::fromUtf8(entry.objectName.data(),
                                               static_cast<qsizetype>(entry.objectName.size()));
        if (entry.level == 0) {
            menu = bar->addMenu(caption);
            menu->setObjectName(name);
            continue;
        }
        if (menu == nullptr) continue;
        if (entry.separator) {
            menu->addSeparator();
            continue;
        }
        QAction* item = menu->addAction(caption);
        item->setObjectName(name);
        // Linux: every shortcut of the table, Ctrl+Q included.
        if (!entry.shortcut.empty())
            item->setShortcut(QKeySequence(QString::fromUtf8(
                entry.shortcut.data(), static_cast<qsizetype>(entry.shortcut.size()))));
        switch (entry.command) {
            case MenuCommand::OpenOperative:
                connect(item, &QAction::triggered, this, &CharacterSheetWindow::OpenOperative);
                break;
            case MenuCommand::ChooseGameFolder:
                menu->setToolTipsVisible(true);  // the game folder's tip
                m_gameFolderItem = item;
                connect(item, &QAction::triggered, this, &CharacterSheetWindow::ChooseGameFolder);
                break;
            case MenuCommand::Exit:
                connect(item, &QAction::triggered, this, &CharacterSheetWindow::ExitProgram);
                break;
            case MenuCommand::About:
                connect(item, &QAction::triggered, this, &CharacterSheetWindow::ShowAboutBox);
                break;
            case MenuCommand::None:
                break;
        }
    }
    EnableMenuBarKeyboard(bar);
}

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

    m_firstName = qobject_cast<QLineEdit*>(Control("fname"));
    m_lastName = qobject_cast<QLineEdit*>(Control("lname"));
    m_male = qobject_cast<QRadioButton*>(Control(kMaleButton));
    m_female = qobject_cast<QRadioButton*>(Control(kFemaleButton));
    m_image = qobject_cast<QLabel*>(Control(kPortraitImage));
    m_upDown = qobject_cast<HorizontalUpDown*>(Control(kPortraitUpDown));
    m_remainingCaption = qobject_cast<QLabel*>(Control(kRemainingPointsCaption));
    m_remaining = qobject_cast<QLabel*>(Control(kRemainingPointsLabel));
    m_create = qobject_cast<QPushButton*>(Control(kCreateButton));
    for (int skill = 0; skill < kSkillCount; ++skill) {
        SkillRow& row = m_skills[static_cast<std::size_t>(skill)];
        row.value = qobject_cast<QLabel*>(Control(SkillValueLabelName(skill)));
        row.bar = qobject_cast<SkillScrollBar*>(Control(SkillBarName(skill)));
    }

    GroupSexPair(sheet);
    // Only the selected button of the pair is reached by Tab.
    auto followSelection = [this] {
        m_male->setFocusPolicy(m_male->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        m_female->setFocusPolicy(m_female->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    followSelection();
    connect(m_male, &QRadioButton::toggled, this, followSelection);
    InstallRadioGroupKeys({m_male, m_female});

    connect(m_upDown, &HorizontalUpDown::Clicked, this, &CharacterSheetWindow::StepPortrait);
    ConnectSkillRows();
    connect(m_create, &QPushButton::clicked, this, &CharacterSheetWindow::CreateCharacter);

    // What the profile will hold, as the player types.
    auto* preview = qobject_cast<QLabel*>(Control(kMeasuresPreviewLabel));
    auto* height = qobject_cast<QLineEdit*>(Control("height"));
    auto* weight = qobject_cast<QLineEdit*>(Control("weight"));
    if (preview && height && weight) {
        auto update = [preview, height, weight] {
            SetLabelText(preview, FromLayer(MeasuresPreview(ToLayer(height->text()),
                                                            ToLayer(weight->text()))));
        };
        connect(height, &QLineEdit::textChanged, this, update);
        connect(weight, &QLineEdit::textChanged, this, update);
    }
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
    group->setObjectName(FromLayer(std::string(kSexGroupObjectName)));
    group->setFlat(true);
    group->setAccessibleName(FromLayer(std::string(kSexGroupName)));
    const QRect area = m_male->geometry().united(m_female->geometry());
    group->setGeometry(area);
    for (QRadioButton* button : {m_male, m_female}) {
        const QRect place = button->geometry().translated(-area.topLeft());
        button->setParent(group);
        button->setGeometry(place);
        button->show();
    }
}

void CharacterSheetWindow::ConnectSkillRows() {
    for (int skill = 0; skill < kSkillCount; ++skill) {
        // Each bar has a handler of its own, so a nested change (the handler moving its own
        // bar back) reaches only that skill.
        connect(m_skills[static_cast<std::size_t>(skill)].bar, &QScrollBar::valueChanged, this,
                [this, skill] { SkillBarChanged(skill); });
    }
}

void CharacterSheetWindow::SetTabOrder() {
    // The controls that take the focus, by their tab places; the two buttons of the sex pair
    // share theirs, in table order.
    const std::vector<SheetControl>& table = SheetControls();
    std::vector<std::pair<int, QWidget*>> places;
    for (std::size_t i = 0; i < table.size() && i < m_controls.size(); ++i)
        if (table[i].tabPlace >= 0 && m_controls[i]->focusPolicy() != Qt::NoFocus)
            places.emplace_back(table[i].tabPlace, m_controls[i]);
    std::stable_sort(places.begin(), places.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < places.size(); ++i)
        setTabOrder(places[i - 1].second, places[i].second);
}

void CharacterSheetWindow::showEvent(QShowEvent* event) {
    if (!m_placed) {
        m_placed = true;
        PlaceOnScreen();
        m_firstName->setFocus(Qt::TabFocusReason);
    }
    QMainWindow::showEvent(event);
}

void CharacterSheetWindow::PlaceOnScreen() {
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn) return;
    const QRect area = shownOn->geometry();
    // Before the first showing the frame is not known yet; then the usual frame is assumed.
    const QSize outer =
        frameGeometry().size() != size() ? frameGeometry().size() : OuterSizeEstimate();
    const ScreenPoint place = CentredSheetPlace(
        {area.left(), area.top(), area.width(), area.height()}, outer.width(), outer.height());
    move(place.left, place.top);
}

void CharacterSheetWindow::SetDialogs(QDialog* aboutBox, QDialog* confirmation) {
    m_aboutBox = aboutBox;
    m_confirmation = confirmation;
}

void CharacterSheetWindow::SetCreateFiles(CreateFilesFunction createFiles) {
    m_createFiles = std::move(createFiles);
}

void CharacterSheetWindow::SetGameFolder(const std::filesystem::path& folder) {
    m_gameFolder = folder;
    const QString tip = QString::fromStdString(GameFolderTip(folder));
    m_gameFolderItem->setToolTip(tip);
    m_gameFolderItem->setStatusTip(tip);
}

void CharacterSheetWindow::SetChooseFolder(ChooseFolderFunction chooseFolder) {
    m_chooseFolder = std::move(chooseFolder);
}

void CharacterSheetWindow::SetFindGames(FindGamesFunction findGames) {
    m_findGames = std::move(findGames);
}

void CharacterSheetWindow::ChooseGameFolder() {
    RunGuarded([this] { AskWhereTheGameIs(m_gameFolder); });
}

void CharacterSheetWindow::AskForGameFolderAtStart() {
    RunGuarded([this] { AskWhereTheGameIs(std::nullopt); });
}

void CharacterSheetWindow::AskWhereTheGameIs(const std::optional<std::filesystem::path>& current) {
    std::optional<std::filesystem::path> chosen;
    {
        GameFolderQuestionDialog question(this, m_findGames, m_chooseFolder, current);
        question.exec();
        chosen = question.Chosen();
    }
    if (chosen) SwitchGameFolder(*chosen);
}

void CharacterSheetWindow::SwitchGameFolder(const std::filesystem::path& folder) {
    SetGameFolder(folder);
    const bool remembered = RememberGameFolder(folder);
    const std::string warning =
        ChosenGameFolderWarning(folder, MissingDataFolders(folder), remembered);
    if (!warning.empty()) ShowWarning(QString::fromStdString(warning));
}

void CharacterSheetWindow::ExitProgram() {
    RunGuarded([this] {
        if (MayDiscardChanges()) QCoreApplication::exit(0);
    });
}

void CharacterSheetWindow::closeEvent(QCloseEvent* event) {
    bool mayClose = true;
    RunGuarded([this, &mayClose] { mayClose = MayDiscardChanges(); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

SheetSnapshot CharacterSheetWindow::CurrentSnapshot() const {
    std::array<int, kSkillCount> skills{};
    for (std::size_t skill = 0; skill < m_skills.size(); ++skill)
        skills[skill] = m_skills[skill].bar->value();
    return TakeSheetSnapshot(
        [this](std::string_view objectName) { return FieldText(Control(objectName)); }, skills,
        m_female->isChecked(), picIndex());
}

void CharacterSheetWindow::MarkSaved() {
    m_unsaved.MarkSaved(CurrentSnapshot());
}

bool CharacterSheetWindow::MayDiscardChanges() {
    if (!m_unsaved.Changed(CurrentSnapshot())) return true;
    return AskDiscardChanges(this, FromLayer(DiscardChangesQuestion(ToLayer(m_firstName->text()),
                                                                    ToLayer(m_lastName->text()))));
}

void CharacterSheetWindow::ShowAboutBox() {
    RunGuarded([this] {
        if (m_aboutBox) m_aboutBox->exec();
    });
}

void CharacterSheetWindow::SkillBarChanged(int skill) {
    RunGuarded([this, skill] {
        SkillRow& row = m_skills[static_cast<std::size_t>(skill)];
        // The bar's value, not the signal's argument: a nested change may have moved it since.
        const int asked = row.bar->value();
        const SkillChange change = m_budget.Change(skill, asked);
        // Moving the bar back runs this handler once more, nested; the budget then finds
        // nothing to change, so both runs leave the same labels.
        row.bar->setValue(change.position);
        SetLabelText(row.value, QString::fromStdString(change.valueLabel));
        SetLabelText(m_remaining, QString::fromStdString(change.remainingLabel));
        NameRemainingPoints(m_remainingCaption, m_remaining);
        // Runs after the nested change, so a bar pushed back says so last.
        AnnounceSkillPoints(row.bar, change.remainingLabel, change.position != asked);
    });
}

void CharacterSheetWindow::StepPortrait(UpDownButton button) {
    RunGuarded([this, button] {
        const int count = m_portraits.Count();  // asked at every step, never held
        if (count <= 0) return;
        m_portrait.Step(button, count);
        ShowPortrait();
        m_image->repaint();  // on the screen before the next click is handled
    });
}

void CharacterSheetWindow::ShowPortrait() {
    m_image->setPixmap(m_portraits.Picture(picIndex()));
    NamePortrait(m_image, picIndex(), m_portraits.Count());
}

void CharacterSheetWindow::CreateCharacter() {
    RunGuarded([this] {
        const std::optional<SheetValues> values = ReadSheetValues();
        if (!values) return;
        const std::filesystem::path gameFolder = m_gameFolder;
        if (!MayReplaceOperative(this, m_lastName->text(), values->lastName, gameFolder)) return;
        const CreateCharacterResult result = m_createFiles(*values, gameFolder);
        if (!result.refusal.empty()) {
            ShowWarning(QString::fromStdString(result.refusal));
            FocusField(kLastNameField);
        } else if (result.AllWritten()) {
            MarkSaved();
            if (m_confirmation) m_confirmation->exec();
        } else {
            ShowWarning(QString::fromStdString(UnwrittenFilesMessage(result, gameFolder)));
        }
    });
}

std::optional<SheetValues> CharacterSheetWindow::ReadSheetValues() {
    SheetValues values;
    for (std::size_t skill = 0; skill < m_skills.size(); ++skill)
        values.skills[skill] = m_skills[skill].value->text().toStdString();  // digits only
    values.female = m_female->isChecked();
    values.picIndex = picIndex();
    const EncodedSheet encoded = EncodeSheetFields(
        [this](std::string_view objectName) { return FieldText(Control(objectName)); }, values);
    if (!encoded.values) {
        ShowWarning(FromLayer(encoded.refusal));
        FocusField(encoded.refusedField);
    }
    return encoded.values;
}

void CharacterSheetWindow::FocusField(std::string_view objectName) {
    QWidget* field = Control(objectName);
    if (field == nullptr) return;
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        edit->selectAll();
    } else if (auto* combo = qobject_cast<QComboBox*>(field)) {
        if (combo->lineEdit()) combo->lineEdit()->selectAll();
    } else if (auto* memo = qobject_cast<HistoryMemo*>(field)) {
        memo->selectAll();
    }
}

void CharacterSheetWindow::ShowWarning(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kApplicationTitle), text,
                    QMessageBox::Ok, this);
    box.setObjectName("sheetMessageBox");
    box.exec();
}

}  // namespace corvantis
