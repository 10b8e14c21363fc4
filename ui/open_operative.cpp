// File > Open Operative...: the character sheet filled from an operative's files. What may be
// opened, what goes into which field and what the player is told come from open_operative_rules.h
// and sheet_fill.h; this carries it out on the widgets.

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include "character_sheet_window.h"
#include "exception_display.h"
#include "horizontal_up_down.h"
#include "open_operative_rules.h"
#include "program_identity.h"
#include "path_text.h"
#include "read_character.h"
#include "sheet_fill.h"
#include "sheet_widgets.h"
#include "skill_scroll_bar.h"

namespace corvantis {

namespace {

QString FromView(std::string_view text) {
    // A string_view need not end in a null character, so its length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString DefaultChooseOperative(QWidget* parent, const QString& folder) {
    return QFileDialog::getOpenFileName(parent, FromView(kOpenOperativeTitle), folder,
                                        FromView(kOperativeFilterName));
}

// Switch (the access key marked) or Cancel, Cancel the default and the Escape answer.
bool AskSwitchGameFolder(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kApplicationTitle), question,
                    QMessageBox::NoButton, parent);
    box.setObjectName("switchGameFolderQuestion");
    QPushButton* switchButton =
        box.addButton(QString::fromUtf8(kSwitchAnswer), QMessageBox::AcceptRole);
    switchButton->setObjectName("switchButton");
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->setText(QString::fromUtf8(kSwitchCancelAnswer));
    cancel->setObjectName("cancelButton");
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // The clicked button is compared because exec() gives no meaningful standard code for a box
    // with a custom button.
    return box.clickedButton() == switchButton;
}

}  // namespace

// Puts another chooser in place of the file dialog; an empty function brings the dialog back.
void CharacterSheetWindow::SetChooseOperative(ChooseOperativeFunction chooseOperative) {
    m_chooseOperative = std::move(chooseOperative);
}

// Unsaved changes are asked about before the chooser opens, and a refusal ends it there.
// OpenOperativeFile does not ask, so a caller going straight to it has to settle that first.
void CharacterSheetWindow::OpenOperative() {
    RunGuarded([this] {
        if (!MayDiscardChanges()) return;
        const std::filesystem::path gameFolder = GameFolder();
        const QString startIn = PathText(OperativeChooserFolder(gameFolder));
        // An empty text means the player cancelled the chooser, and nothing is opened.
        const QString chosen =
            (m_chooseOperative ? m_chooseOperative : DefaultChooseOperative)(this, startIn);
        if (!chosen.isEmpty()) OpenOperativeFile(PathFromText(chosen));
    });
}

// Works in a fixed order: check the choice, switch the game folder if the player agrees, read the
// files, then fill the sheet. A refusal, a declined switch or a failed read returns before
// FillSheet. A switch already made stays in place when the read then fails.
void CharacterSheetWindow::OpenOperativeFile(const std::filesystem::path& actorFile) {
    RunGuarded([this, &actorFile] {
        const OperativeChoice choice = CheckChosenOperative(GameFolder(), actorFile);
        if (!choice.refusal.empty()) {
            ShowWarning(FromLayer(choice.refusal));
            return;
        }
        if (choice.otherGameFolder) {
            if (!AskSwitchGameFolder(this, FromLayer(SwitchGameFolderQuestion(
                                               choice.fileName, *choice.otherGameFolder))))
                return;
            SwitchGameFolder(*choice.otherGameFolder);
        }
        // Asked for only now, since the switch above may have changed the folder that the
        // operative is read from.
        const std::filesystem::path gameFolder = GameFolder();
        const ReadCharacterResult read = ReadCharacterFiles(gameFolder, choice.lastName);
        if (!read.sheet) {
            ShowWarning(FromLayer(OperativeNotOpenedMessage(choice.fileName, read.error)));
            return;
        }
        std::vector<std::string> notes;
        for (const QString& note : FillSheet(*read.sheet)) notes.push_back(ToLayer(note));
        // Has to follow FillSheet, which edits the same widgets the player does, so that the
        // filled sheet is what counts as saved.
        MarkSaved();
        // The name is taken from the filled fields, not from the file's values. Trimming drops the
        // joining space when one field is empty: "" and "Vega" give "Vega".
        const std::string name = (m_firstName->text() + ' ' + m_lastName->text()).trimmed().toStdString();
        const std::string message =
            OperativeOpenedWithNotesMessage(name, choice.fileName, read.warnings, notes);
        if (!message.empty()) ShowWarning(FromLayer(message));
    });
}

// Takes a snapshot of the sheet, has PlanSheetFill work out the steps from it, then carries them
// out on the widgets. The snapshot must come before any widget is changed, because the portrait
// clicks are single steps counted from the position held in `now`.
QStringList CharacterSheetWindow::FillSheet(const SheetValues& values) {
    SheetState now;
    for (std::size_t skill = 0; skill < m_skills.size(); ++skill)
        now.skills[skill] = m_skills[skill].bar->value();
    now.picIndex = picIndex();
    now.upDownPosition = m_upDown->Position();
    now.portraitCount = m_portraits.Count();
    const SheetFillPlan plan = PlanSheetFill(values, now);

    for (const FieldFill& field : plan.texts) SetFieldText(Control(field.objectName), field.text);
    (plan.female ? m_female : m_male)->setChecked(true);
    // Through the portrait arrows, so the up-down control and the portrait stay in step.
    auto* next = m_upDown->findChild<QToolButton*>(FromView(kNextPortraitArrow));
    // findChild gives null when no arrow has the name; the portrait then stays as it is while the
    // rest is still filled.
    auto* previous = m_upDown->findChild<QToolButton*>(FromView(kPreviousPortraitArrow));
    if (next && previous) {
        for (const UpDownButton click : plan.portraitClicks)
            (click == UpDownButton::Next ? next : previous)->click();
    }
    // The bars move as a player would move them, so the budget keeps the remaining points right.
    for (const SkillMove& move : plan.skillMoves)
        m_skills[static_cast<std::size_t>(move.skill)].bar->setValue(move.position);

    // Nothing is shown from here: OpenOperativeFile joins these notes with the read warnings into
    // one message.
    QStringList notes;
    for (const std::string& note : plan.notes) notes << FromLayer(note);
    return notes;
}

}  // namespace corvantis
