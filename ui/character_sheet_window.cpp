#include "character_sheet_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "accessible_names.h"
#include "program_identity.h"
#include "create_character_report.h"
#include "enter_key_presses_button.h"
#include "exception_display.h"
#include "game_folder_contents.h"
#include "history_memo.h"
#include "horizontal_up_down.h"
#include "last_name_check.h"
#include "menu_bar_keyboard.h"
#include "path_text.h"
#include "pixel_fonts.h"
#include "program_icon.h"
#include "radio_group_keys.h"
#include "replace_question.h"
#include "sheet_encoding.h"
#include "skill_scroll_bar.h"

namespace corvantis {

namespace {

// The sheet is set in Verdana throughout, at these character heights in pixels.
constexpr int kWindowFont = 13;
constexpr int kHeadingFont = 15;
constexpr int kButtonFont = 16;

QFont SheetFont(int pixelHeight, bool bold = false) {
    return PixelFont(QStringLiteral("Verdana"), pixelHeight, bold);
}

// The sheet's client area below the menu bar. With the platform frame the game's players know
// (4-pixel sizing border, 19-pixel title bar) the whole window measures 641 x 528.
constexpr QSize kSheetSize(633, 481);
constexpr QSize kOuterSizeEstimate(641, 528);

constexpr int kFirstSkillTop = 32;
constexpr int kSkillRowSpacing = 24;
constexpr int kHistoryMaxLength = 500;
constexpr int kComboTextMaxLength = 255;
constexpr int kComboVisibleItems = 8;
constexpr int kUpDownMin = -500;
constexpr int kUpDownMax = 500;

const QStringList kNationalities{"American", "Australian", "Austrian",     "Brazilian", "British",
                                 "Canadian", "Colombian",  "Egyptian",     "French",    "German",
                                 "Greek",    "Israeli",    "Italian",      "Norwegian", "Other",
                                 "Polish",   "Russian",    "South Korean", "Spanish",   "Swedish"};
const QStringList kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const QStringList kSpecialties{"Assault", "Demolitions", "Electronics", "Recon", "Sniper"};

QStringList DayNumbers() {
    QStringList days;
    for (int day = 1; day <= 31; ++day) days << QString::number(day);
    return days;
}

// Labels size themselves to their text, growing to the right from where they stand.
void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

QLabel* AddLabel(QWidget* sheet, const char* name, const QString& text, QPoint position,
                 int fontHeight, bool bold = false) {
    auto* label = new QLabel(sheet);
    label->setObjectName(name);
    label->setFont(SheetFont(fontHeight, bold));
    label->move(position);
    SetLabelText(label, text);
    return label;
}

QLineEdit* AddEdit(QWidget* sheet, const char* name, const QRect& geometry,
                   const QString& text = {}, int maxLength = 0) {
    auto* edit = new QLineEdit(text, sheet);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    if (maxLength > 0) edit->setMaxLength(maxLength);
    return edit;
}

// An editable drop-down list whose text is exactly what the player picked or typed: typing
// completes nothing, and Enter adds no item.
QComboBox* AddComboBox(QWidget* sheet, const char* name, const QRect& geometry,
                       const QStringList& items) {
    auto* combo = new QComboBox(sheet);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setMaxVisibleItems(kComboVisibleItems);
    combo->lineEdit()->setMaxLength(kComboTextMaxLength);
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setGeometry(geometry);
    return combo;
}

QRadioButton* AddRadioButton(QWidget* sheet, const char* name, const QString& text,
                             const QRect& geometry) {
    auto* button = new QRadioButton(text, sheet);
    button->setObjectName(name);
    button->setFont(SheetFont(kHeadingFont));
    button->setGeometry(geometry);
    return button;
}

}  // namespace

CharacterSheetWindow::CharacterSheetWindow(QWidget* parent)
    : QMainWindow(parent),
      m_createFiles([](const SheetValues& sheet, const std::filesystem::path& gameFolder) {
          return CreateCharacterFiles(sheet, gameFolder);
      }) {
    setObjectName("Form1");
    setWindowTitle("Corvantis Character Creator");
    setWindowIcon(ProgramIcon());

    BuildMenu();
    std::error_code noWorkingFolder;
    SetGameFolder(std::filesystem::current_path(noWorkingFolder));
    // Controls stand at fixed places on a plain sheet; enlarging the window only adds space.
    auto* sheet = new QWidget(this);
    sheet->setObjectName("sheet");
    sheet->setFont(SheetFont(kWindowFont));
    setCentralWidget(sheet);
    BuildControls(sheet);
    SetTabOrder();
    NameSheetControls(sheet);
    PressFocusedButtonOnEnter(this);
    resize(kSheetSize.width(), kSheetSize.height() + menuBar()->sizeHint().height());

    // The starting state: portrait 0, every value label at its bar, the remaining points.
    ShowPortrait();
    for (SkillRow& row : m_skills) SetLabelText(row.value, QString::number(row.bar->value()));
    SetLabelText(m_remaining, QString::fromStdString(m_budget.RemainingText()));
    NameRemainingPoints(m_remainingCaption, m_remaining);
}

void CharacterSheetWindow::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    QMenu* file = bar->addMenu("&File");
    file->setObjectName("File1");
    QAction* open = file->addAction("&Open Operative...");
    open->setObjectName("OpenOperative");
    connect(open, &QAction::triggered, this, &CharacterSheetWindow::OpenOperative);
    file->setToolTipsVisible(true);  // the game folder's tip
    m_gameFolderItem = file->addAction("&Game Folder...");
    m_gameFolderItem->setObjectName("GameFolder1");
    connect(m_gameFolderItem, &QAction::triggered, this, &CharacterSheetWindow::ChooseGameFolder);
    file->addSeparator();
    QAction* exit = file->addAction("E&xit");
    exit->setObjectName("Exit1");
    connect(exit, &QAction::triggered, this, &CharacterSheetWindow::ExitProgram);
    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("Help1");
    QAction* about = help->addAction("&About...");
    about->setObjectName("About1");
    connect(about, &QAction::triggered, this, &CharacterSheetWindow::ShowAboutBox);
    EnableMenuBarKeyboard(bar);
}

void CharacterSheetWindow::BuildControls(QWidget* sheet) {
    AddLabel(sheet, "Label1", "Name (first, last)", {16, 8}, kHeadingFont);
    m_firstName = AddEdit(sheet, "fname", {16, 32, 73, 24});
    // The last name is part of the file names, which leave room for this many bytes; in
    // Windows-1252 each character the files can hold is one byte.
    m_lastName = AddEdit(sheet, "lname", {96, 32, 105, 24}, {}, int{kMaxLastNameBytes});

    AddLabel(sheet, "Label3", "Nationality", {16, 64}, kHeadingFont);
    m_nationality = AddComboBox(sheet, "ComboBox1", {16, 88, 153, 24}, kNationalities);

    m_male = AddRadioButton(sheet, "RadioButton1", "Male", {16, 128, 57, 17});
    m_female = AddRadioButton(sheet, "RadioButton2", "Female", {104, 128, 81, 17});
    m_male->setChecked(true);
    // Only the selected button of the pair is reached by Tab.
    auto followSelection = [this] {
        m_male->setFocusPolicy(m_male->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        m_female->setFocusPolicy(m_female->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    followSelection();
    connect(m_male, &QRadioButton::toggled, this, followSelection);
    InstallRadioGroupKeys({m_male, m_female});

    AddLabel(sheet, "Label35", "Military ID", {16, 160}, kHeadingFont);
    m_idFirst = AddEdit(sheet, "mid1", {16, 184, 65, 24}, "RCT0000", 7);
    m_idFirst->setFocusPolicy(Qt::ClickFocus);  // clicked into, never reached by Tab
    AddLabel(sheet, "Label36", "_", {88, 184}, kWindowFont, true);
    m_idSecond = AddEdit(sheet, "mid2", {104, 184, 49, 24}, "A0000", 5);

    AddLabel(sheet, "Label28", "Portrait", {224, 8}, kHeadingFont);
    m_image = new QLabel(sheet);
    m_image->setObjectName("Image1");
    m_image->setGeometry(224, 32, 97, 145);
    m_image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_image->setScaledContents(false);
    m_upDown = new HorizontalUpDown(kUpDownMin, kUpDownMax, 0, sheet);
    m_upDown->setObjectName("UpDown1");
    m_upDown->setGeometry(224, 184, 97, 25);
    connect(m_upDown, &HorizontalUpDown::Clicked, this, &CharacterSheetWindow::StepPortrait);

    AddLabel(sheet, "Label32", "Hair", {16, 224}, kHeadingFont);
    m_hair = AddEdit(sheet, "hair", {16, 248, 65, 24});
    AddLabel(sheet, "Label31", "Eyes", {112, 224}, kHeadingFont);
    m_eyes = AddEdit(sheet, "eyes", {112, 248, 65, 24});
    AddLabel(sheet, "Label30", "Specialty", {216, 224}, kHeadingFont);
    m_specialty = AddComboBox(sheet, "ComboBox4", {216, 248, 105, 24}, kSpecialties);

    AddLabel(sheet, "Label2", "Character History", {16, 288}, kHeadingFont);
    m_history = new HistoryMemo(kHistoryMaxLength, sheet);
    m_history->setObjectName("history");
    m_history->setFont(SheetFont(kWindowFont));
    m_history->setGeometry(16, 312, 305, 153);

    AddLabel(sheet, "Label4", "Skills", {392, 8}, kHeadingFont);
    BuildSkillRows(sheet);
    m_remainingCaption =
        AddLabel(sheet, "Label5", "Skill Points Remaining:", {392, 280}, kWindowFont);
    m_remaining = AddLabel(sheet, "spr", {}, {552, 280}, kWindowFont);

    AddLabel(sheet, "Label33", "Height (ft)", {360, 312}, kHeadingFont);
    m_height = AddEdit(sheet, "height", {360, 336, 49, 24}, {}, 3);
    AddLabel(sheet, "Label34", "Weight (lbs)", {448, 312}, kHeadingFont);
    m_weight = AddEdit(sheet, "weight", {448, 336, 49, 24}, {}, 3);

    AddLabel(sheet, "Label27", "Date of Birth", {360, 368}, kHeadingFont);
    m_month = AddComboBox(sheet, "ComboBox2", {360, 392, 65, 24}, kMonths);
    m_day = AddComboBox(sheet, "ComboBox3", {448, 392, 49, 24}, DayNumbers());
    QLabel* century = AddLabel(sheet, "Label29", "19", {512, 393}, kWindowFont);
    century->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    century->resize(qMax(16, century->width()), century->height());
    m_year = AddEdit(sheet, "year", {536, 392, 33, 24}, {}, 2);

    m_create = new QPushButton("Create Character", sheet);
    m_create->setObjectName("Button1");
    m_create->setFont(SheetFont(kButtonFont));
    m_create->setGeometry(360, 432, 257, 33);
    connect(m_create, &QPushButton::clicked, this, &CharacterSheetWindow::CreateCharacter);
}

void CharacterSheetWindow::BuildSkillRows(QWidget* sheet) {
    for (int skill = 0; skill < kSkillCount; ++skill) {
        const SkillInfo& info = kSkillList[static_cast<std::size_t>(skill)];
        const QString name = QString::fromLatin1(info.name.data(), info.name.size());
        const int top = kFirstSkillTop + skill * kSkillRowSpacing;
        SkillRow& row = m_skills[static_cast<std::size_t>(skill)];

        const QByteArray valueName = ("Label_" + name).toLatin1();
        row.value = AddLabel(sheet, valueName.constData(), {}, {360, top}, kWindowFont);
        row.bar = new SkillScrollBar(sheet);
        row.bar->setObjectName(name);
        row.bar->setGeometry(392, top, 121, 16);
        const QByteArray captionName = QByteArray("Label") + QByteArray::number(7 + skill);
        AddLabel(sheet, captionName.constData(),
                 QString::fromLatin1(info.caption.data(), info.caption.size()), {528, top},
                 kWindowFont);
        // Each bar has a handler of its own, so a nested change (the handler moving its own
        // bar back) reaches only that skill.
        connect(row.bar, &QScrollBar::valueChanged, this,
                [this, skill] { SkillBarChanged(skill); });
    }
}

void CharacterSheetWindow::SetTabOrder() {
    // The Female button closes the chain: it is the pair's stop only while it is selected.
    std::vector<QWidget*> order{m_firstName, m_lastName, m_nationality, m_male,      m_idFirst,
                                m_idSecond,  m_hair,     m_eyes,        m_specialty, m_history};
    for (const SkillRow& row : m_skills) order.push_back(row.bar);
    order.insert(order.end(), {m_height, m_weight, m_month, m_day, m_year, m_create, m_female});
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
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
        frameGeometry().size() != size() ? frameGeometry().size() : kOuterSizeEstimate;
    const int left = area.left() + qMax(0, (area.width() - outer.width()) / 2);
    const int top = area.top() + qMax(0, (area.height() - outer.height()) / 2);
    move(left, top);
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

void CharacterSheetWindow::ChooseGameFolder() {
    RunGuarded([this] {
        const std::optional<std::filesystem::path> chosen = m_chooseFolder(this, m_gameFolder);
        if (!chosen) return;
        SetGameFolder(*chosen);
        const bool remembered = RememberGameFolder(*chosen);
        const std::string warning =
            ChosenGameFolderWarning(*chosen, MissingDataFolders(*chosen), remembered);
        if (!warning.empty()) ShowWarning(QString::fromStdString(warning));
    });
}

void CharacterSheetWindow::ExitProgram() {
    RunGuarded([] { QCoreApplication::exit(0); });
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
        const SkillChange change = m_budget.Change(skill, row.bar->value());
        // Moving the bar back runs this handler once more, nested; the budget then finds
        // nothing to change, so both runs leave the same labels.
        row.bar->setValue(change.position);
        SetLabelText(row.value, QString::fromStdString(change.valueLabel));
        SetLabelText(m_remaining, QString::fromStdString(change.remainingLabel));
        NameRemainingPoints(m_remainingCaption, m_remaining);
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
        } else if (result.AllWritten()) {
            if (m_confirmation) m_confirmation->exec();
        } else {
            ShowWarning(QString::fromStdString(UnwrittenFilesMessage(result, gameFolder)));
        }
    });
}

std::optional<SheetValues> CharacterSheetWindow::ReadSheetValues() {
    SheetValues values;
    std::optional<UnencodableCharacter> problem;
    const struct {
        const char* fieldName;
        QString text;
        std::string* target;
    } texts[] = {
        {"First name", m_firstName->text(), &values.firstName},
        {"Last name", m_lastName->text(), &values.lastName},
        {"Nationality", m_nationality->currentText(), &values.nationality},
        {"Character history", m_history->Text(), &values.history},
        {"Military ID (first part)", m_idFirst->text(), &values.idFirst},
        {"Military ID (second part)", m_idSecond->text(), &values.idSecond},
        {"Specialty", m_specialty->currentText(), &values.specialty},
        {"Day of birth", m_day->currentText(), &values.birthDay},
        {"Month of birth", m_month->currentText(), &values.birthMonth},
        {"Year of birth", m_year->text(), &values.birthYear},
        {"Hair", m_hair->text(), &values.hair},
        {"Eyes", m_eyes->text(), &values.eyes},
        {"Height", m_height->text(), &values.height},
        {"Weight", m_weight->text(), &values.weight},
    };
    for (const auto& field : texts) {
        std::optional<std::string> bytes =
            EncodeSheetText(QString::fromLatin1(field.fieldName), field.text, problem);
        if (!bytes) {
            ShowWarning(UnencodableCharacterMessage(*problem));
            return std::nullopt;
        }
        *field.target = std::move(*bytes);
    }
    for (std::size_t skill = 0; skill < m_skills.size(); ++skill)
        values.skills[skill] = m_skills[skill].value->text().toStdString();  // digits only
    values.female = m_female->isChecked();
    values.picIndex = picIndex();
    return values;
}

void CharacterSheetWindow::ShowWarning(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kApplicationTitle), text,
                    QMessageBox::Ok, this);
    box.setObjectName("sheetMessageBox");
    box.exec();
}

}  // namespace corvantis
