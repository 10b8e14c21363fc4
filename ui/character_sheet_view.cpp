// The character sheet window carrying out what its flow asks (SheetView).

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "accessible_names.h"
#include "character_sheet_window.h"
#include "game_folder_question_dialog.h"
#include "history_memo.h"
#include "horizontal_up_down.h"
#include "open_operative_rules.h"
#include "path_text.h"
#include "program_identity.h"
#include "question_box.h"
#include "sheet_widgets.h"
#include "skill_scroll_bar.h"
#include "status_line.h"

namespace corvantis {

// Labels are read here; any other control, and a name that finds none, goes on to the free
// function.
std::string CharacterSheetWindow::FieldText(std::string_view objectName) const {
    const QWidget* control = Control(objectName);
    if (const auto* label = qobject_cast<const QLabel*>(control)) return ToLayer(label->text());
    // The namespace is spelled out because the member of the same name would otherwise hide the
    // free function.
    return corvantis::FieldText(control);
}

void CharacterSheetWindow::SetFieldText(std::string_view objectName, const std::string& text) {
    corvantis::SetFieldText(Control(objectName), text);
}

void CharacterSheetWindow::SetLabelText(std::string_view objectName, const std::string& text) {
    auto* label = qobject_cast<QLabel*>(Control(objectName));
    if (label == nullptr) return;
    // The starting state sets every value label to what the table already gave it: measuring it
    // again would cost start-up time for nothing.
    const QString newText = FromLayer(text);
    if (label->text() == newText) return;
    // Labels size themselves to their text, growing to the right from where they stand.
    label->setText(newText);
    label->adjustSize();
}

void CharacterSheetWindow::FocusField(std::string_view objectName) {
    QWidget* field = Control(objectName);
    if (field == nullptr) return;
    // With this reason neither a line edit nor its SelectionWithFocus filter selects the text, so
    // the selection is made explicitly below.
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        edit->selectAll();
    } else if (auto* combo = qobject_cast<QComboBox*>(field)) {
        // A combo box has a line edit only while it is editable.
        if (combo->lineEdit()) combo->lineEdit()->selectAll();
    } else if (auto* memo = qobject_cast<HistoryMemo*>(field)) {
        memo->selectAll();
    }
}

// `skill` is the bar's index in m_bars, counted from 0; the caller must keep it in range.
int CharacterSheetWindow::SkillBarPosition(int skill) const {
    return m_bars[static_cast<std::size_t>(skill)]->value();
}

void CharacterSheetWindow::SetSkillBarPosition(int skill, int position) {
    SkillScrollBar* bar = m_bars[static_cast<std::size_t>(skill)];
    // The bar's signals stay blocked until the function returns, so a position set by the program
    // is not reported as a move of the bar.
    const QSignalBlocker quiet(bar);
    bar->setValue(position);
}

bool CharacterSheetWindow::FemaleSelected() const {
    return m_female->isChecked();
}

// Checks the wanted button instead of clearing the other, because an exclusive radio button gives
// up its check only when another takes it. Signals are not blocked here, unlike in
// SetSkillBarPosition, so a change reaches whatever is connected to the buttons.
void CharacterSheetWindow::SelectFemale(bool female) {
    (female ? m_female : m_male)->setChecked(true);
}

int CharacterSheetWindow::PortraitUpDownPosition() const {
    return m_upDown->Position();
}

void CharacterSheetWindow::ClickPortraitArrow(UpDownButton button) {
    m_upDown->StepBy(button == UpDownButton::Next ? 1 : -1);
}

int CharacterSheetWindow::PortraitCount() const {
    return m_portraits.Count();
}

void CharacterSheetWindow::ShowPortrait(int picIndex, const std::string& imageName,
                                        const std::string& chooserValue) {
    m_shownPortrait = picIndex;
    // The picture is asked for at the label's device pixel ratio, so that it suits the screen the
    // label is on.
    m_image->setPixmap(m_portraits.Picture(picIndex, m_image->devicePixelRatioF()));
    m_image->setAccessibleName(FromLayer(imageName));
    m_image->repaint();  // on the screen before the next click is handled
    // `picIndex` counts from 0 but the spoken value from 1: index 4 is told as 5.
    m_upDown->SetSpokenValue(picIndex + 1, m_portraits.Count(), FromLayer(chooserValue));
}

void CharacterSheetWindow::SetAccessibleName(std::string_view objectName, const std::string& name) {
    if (QWidget* control = Control(objectName)) control->setAccessibleName(FromLayer(name));
}

void CharacterSheetWindow::SetAccessibleDescription(std::string_view objectName,
                                                    const std::string& text) {
    // A skill bar holds its description as spoken text of its own, and `false` leaves it alone
    // when the text is unchanged. Other controls take Qt's ordinary description.
    QWidget* control = Control(objectName);
    if (auto* bar = qobject_cast<SkillScrollBar*>(control))
        DescribeSkillBar(bar, FromLayer(text), false);
    else if (control != nullptr)
        control->setAccessibleDescription(FromLayer(text));
}

// Passing `true` tells the reader even when the text equals the last one, which
// SetAccessibleDescription would skip.
void CharacterSheetWindow::AnnounceSkillPoints(int skill, const std::string& announcement) {
    DescribeSkillBar(m_bars[static_cast<std::size_t>(skill)], FromLayer(announcement), true);
}

int CharacterSheetWindow::Ask(const Question& question) {
    return AskQuestion(this, question);
}

void CharacterSheetWindow::Warn(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kApplicationTitle), FromLayer(text),
                    QMessageBox::Ok, this);
    box.setObjectName("sheetMessageBox");
    // Returns only when the player has closed the box, so the flow waits here.
    box.exec();
}

void CharacterSheetWindow::ShowDialog(SheetDialog dialog) {
    const DialogMaker& maker = dialog == SheetDialog::About ? m_aboutBox : m_confirmation;
    // A maker that is not set, or that returns null, shows nothing. The dialog is not deleted
    // here, so its maker can hand out the same one again.
    if (QDialog* shown = maker ? maker() : nullptr) shown->exec();
}

std::optional<std::filesystem::path> CharacterSheetWindow::ChooseOperativeFile(
    const std::filesystem::path& startIn) {
    const QString folder = PathText(startIn);
    // A chooser set in m_chooseOperative replaces the file dialog and gets the same parent and
    // starting folder.
    const QString chosen =
        m_chooseOperative ? m_chooseOperative(this, folder)
                          : QFileDialog::getOpenFileName(this, FromLayer(kOpenOperativeTitle),
                                                         folder, FromLayer(kOperativeFilterName));
    // A cancelled file dialog gives an empty string, which is returned as no value rather than as
    // an empty path.
    if (chosen.isEmpty()) return std::nullopt;
    return PathFromText(chosen);
}

std::optional<std::filesystem::path> CharacterSheetWindow::AskWhereTheGameIs(
    const std::optional<std::filesystem::path>& current, const FindGamesFunction& findGames) {
    GameFolderQuestionDialog question(this, findGames, m_chooseFolder, current);
    // The result of exec() is not used: the answer is read from Chosen() once the question has
    // closed.
    question.exec();
    return question.Chosen();
}

// The same text goes to the menu item's two tips and, where the sheet has one, to the status line.
void CharacterSheetWindow::ShowGameFolder(const std::string& tip) {
    m_gameFolderItem->setToolTip(FromLayer(tip));
    m_gameFolderItem->setStatusTip(FromLayer(tip));
    if (auto* status = qobject_cast<StatusLine*>(Control(kGameFolderStatusLine)))
        status->SetText(FromLayer(tip));
}

// Only asks the event loop to end: the call returns, the caller's remaining code still runs, and
// QApplication::exec() in RunEventLoop then returns 0.
void CharacterSheetWindow::EndProgram() {
    QCoreApplication::exit(0);
}

}  // namespace corvantis
