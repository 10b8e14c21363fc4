// File > Open Operative...: the character sheet filled from an operative's files.

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include "character_file_paths.h"
#include "character_sheet_window.h"
#include "exception_display.h"
#include "history_memo.h"
#include "horizontal_up_down.h"
#include "read_character.h"
#include "sheet_encoding.h"
#include "skill_fit.h"
#include "skill_scroll_bar.h"

namespace corvantis {

namespace {

QString NativePath(const std::filesystem::path& path) {
    return QDir::toNativeSeparators(QString::fromStdString(path.u8string()));
}

QString DefaultChooseOperative(QWidget* parent, const QString& folder) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Open Operative"), folder,
                                        QStringLiteral("Operatives (*.act)"));
}

// Sets a one-line field; says so when the field cannot hold all of the text.
void SetLineText(QLineEdit* edit, const QString& text, const QString& fieldName,
                 QStringList& notes) {
    edit->setText(text);
    if (edit->text() != text)
        notes << QStringLiteral("%1: only the first %2 characters fit in the field.")
                     .arg(fieldName)
                     .arg(edit->maxLength());
}

void SetListText(QComboBox* combo, const QString& text, const QString& fieldName,
                 QStringList& notes) {
    combo->setEditText(text);
    if (combo->currentText() != text)
        notes << QStringLiteral("%1: only the first %2 characters fit in the field.")
                     .arg(fieldName)
                     .arg(combo->lineEdit()->maxLength());
}

// A skill text as a number for the budget: the starting value where the text is no number (the
// reader has said so already).
int SkillValue(const std::string& text) {
    bool ok = false;
    const int value = QString::fromStdString(text).toInt(&ok);
    return ok ? value : kStartSkill;
}

}  // namespace

void CharacterSheetWindow::SetChooseOperative(ChooseOperativeFunction chooseOperative) {
    m_chooseOperative = std::move(chooseOperative);
}

void CharacterSheetWindow::OpenOperative() {
    RunGuarded([this] {
        const std::filesystem::path gameFolder = GameFolder();
        const GameFileLocation actor = LocateCharacterFiles(gameFolder, {})[0];
        const std::filesystem::path actorFolder = actor.path.parent_path();
        const QString startIn = NativePath(actor.missingFolder.empty() ? actorFolder : gameFolder);
        const QString chosen =
            (m_chooseOperative ? m_chooseOperative : DefaultChooseOperative)(this, startIn);
        if (chosen.isEmpty()) return;

        // The operative's files are named after its last name; the game reads them from its
        // own folders only, so an actor file elsewhere cannot be written back where it was.
        const QFileInfo file(chosen);
        const QString name = file.fileName();
        const bool isActorFile = name.endsWith(QStringLiteral(".act"), Qt::CaseInsensitive);
        if (!isActorFile || !actor.missingFolder.empty() ||
            QFileInfo(file.absolutePath()).canonicalFilePath() !=
                QFileInfo(NativePath(actorFolder)).canonicalFilePath()) {
            ShowWarning(QStringLiteral("Please choose an operative's actor file (.act) in the "
                                       "folder %1.\n\nTo open an operative of another game "
                                       "folder, choose that folder first with File > Game "
                                       "Folder....")
                            .arg(NativePath(actorFolder)));
            return;
        }
        std::optional<UnencodableCharacter> problem;
        const std::optional<std::string> lastName =
            EncodeSheetText(QStringLiteral("Last name"), name.chopped(4), problem);
        if (!lastName) {
            ShowWarning(UnencodableCharacterMessage(*problem));
            return;
        }

        const ReadCharacterResult read = ReadCharacterFiles(gameFolder, *lastName);
        if (!read.sheet) {
            ShowWarning(QStringLiteral("The operative %1 could not be opened: %2")
                            .arg(name, QString::fromStdString(read.error)));
            return;
        }
        QStringList notes;
        for (const std::string& warning : read.warnings) notes << QString::fromStdString(warning);
        notes << FillSheet(*read.sheet);
        if (!notes.isEmpty())
            ShowWarning(QStringLiteral("The operative %1 was opened, but not everything could be "
                                       "taken over as it was:\n\n%2")
                            .arg(name, notes.join(QLatin1Char('\n'))));
    });
}

QStringList CharacterSheetWindow::FillSheet(const SheetValues& values) {
    QStringList notes;
    SetLineText(m_firstName, DecodeSheetText(values.firstName), QStringLiteral("First name"),
                notes);
    SetLineText(m_lastName, DecodeSheetText(values.lastName), QStringLiteral("Last name"), notes);
    SetListText(m_nationality, DecodeSheetText(values.nationality), QStringLiteral("Nationality"),
                notes);
    (values.female ? m_female : m_male)->setChecked(true);
    SetLineText(m_idFirst, DecodeSheetText(values.idFirst),
                QStringLiteral("Military ID (first part)"), notes);
    SetLineText(m_idSecond, DecodeSheetText(values.idSecond),
                QStringLiteral("Military ID (second part)"), notes);
    StepPortraitTo(values.picIndex);
    SetLineText(m_hair, DecodeSheetText(values.hair), QStringLiteral("Hair"), notes);
    SetLineText(m_eyes, DecodeSheetText(values.eyes), QStringLiteral("Eyes"), notes);
    SetListText(m_specialty, DecodeSheetText(values.specialty), QStringLiteral("Specialty"), notes);

    // The memo shows its lines with line feeds and gives them back with CR LF.
    const QString history = DecodeSheetText(values.history);
    m_history->setPlainText(QString(history).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    if (m_history->Text() != history)
        notes << QStringLiteral(
                     "Character history: only the first %1 characters fit in the "
                     "field (each line break counts as two).")
                     .arg(m_history->MaxLength());

    notes << FillSkills(values);
    SetLineText(m_height, DecodeSheetText(values.height), QStringLiteral("Height"), notes);
    SetLineText(m_weight, DecodeSheetText(values.weight), QStringLiteral("Weight"), notes);
    SetListText(m_month, DecodeSheetText(values.birthMonth), QStringLiteral("Month of birth"),
                notes);
    SetListText(m_day, DecodeSheetText(values.birthDay), QStringLiteral("Day of birth"), notes);
    SetLineText(m_year, DecodeSheetText(values.birthYear), QStringLiteral("Year of birth"), notes);
    return notes;
}

QStringList CharacterSheetWindow::FillSkills(const SheetValues& values) {
    std::array<int, kSkillCount> wanted{};
    for (std::size_t skill = 0; skill < wanted.size(); ++skill)
        wanted[skill] = SkillValue(values.skills[skill]);
    const FittedSkills fitted = FitSkillsToBudget(wanted);
    // The bars move as a player would move them, so the budget keeps the remaining points right:
    // first the skills that go down give their points back, then the others take theirs.
    for (const bool lowering : {true, false}) {
        for (std::size_t skill = 0; skill < m_skills.size(); ++skill) {
            QScrollBar* bar = m_skills[skill].bar;
            if ((fitted.values[skill] < bar->value()) == lowering)
                bar->setValue(fitted.values[skill]);
        }
    }
    if (fitted.cutSkills.empty()) return {};
    QStringList cut;
    for (const int skill : fitted.cutSkills) {
        const std::string_view caption = kSkillList[static_cast<std::size_t>(skill)].caption;
        cut << QStringLiteral("%1 %2 instead of %3")
                   .arg(QString::fromUtf8(caption.data(), static_cast<int>(caption.size())))
                   .arg(fitted.values[static_cast<std::size_t>(skill)])
                   .arg(wanted[static_cast<std::size_t>(skill)]);
    }
    return {QStringLiteral("The skills add up to more than the %1 points an operative has, so "
                           "they were cut back in skill order: %2.")
                .arg(kPointPool)
                .arg(cut.join(QStringLiteral(", ")))};
}

void CharacterSheetWindow::StepPortraitTo(int target) {
    // Through the portrait arrows, so the up-down control and the portrait stay in step. The
    // control stops at its limits, so when one way is blocked the other way gets there.
    auto* next = m_upDown->findChild<QToolButton*>(QStringLiteral("nextArrow"));
    auto* previous = m_upDown->findChild<QToolButton*>(QStringLiteral("previousArrow"));
    if (!next || !previous || target < 0 || target >= m_portraits.Count()) return;
    for (int i = 0; i < m_portraits.Count() && picIndex() != target; ++i) next->click();
    for (int i = 0; i < m_portraits.Count() && picIndex() != target; ++i) previous->click();
}

}  // namespace corvantis
