// Create Character: the sheet's texts in the game's code page, the replace question, the
// operative's lock, the check of every file, the copy kept, the three files written, and what the
// player is told.

#include "create_character_report.h"
#include "operative_lock.h"
#include "question.h"
#include "replace_question_text.h"
#include "replaced_operatives.h"
#include "sheet_controls.h"
#include "sheet_flow.h"
#include "sheet_text_encoding.h"
#include "sheet_view.h"
#include "skill_list.h"

namespace corvantis {

std::optional<SheetValues> SheetFlow::ReadSheetValues() {
    SheetValues values;
    for (int skill = 0; skill < kSkillCount; ++skill)
        values.skills[static_cast<std::size_t>(skill)] =
            m_view.FieldText(SkillValueLabelName(skill));  // digits only
    values.female = m_view.FemaleSelected();
    values.picIndex = PicIndex();
    const EncodedSheet encoded = EncodeSheetFields(
        [this](std::string_view objectName) { return m_view.FieldText(objectName); }, values);
    if (!encoded.values) {
        m_view.Warn(encoded.refusal);
        m_view.FocusField(encoded.refusedField);
    }
    return encoded.values;
}

bool SheetFlow::MayReplaceOperative(const std::string& lastName, const std::string& lastNameBytes) {
    const std::optional<std::string> question =
        ReplaceOperativeQuestion(lastName, lastNameBytes, m_gameFolder);
    return !question || m_view.Ask(ReplaceOperativeQuestionBox(*question)) == kGoAheadAnswer;
}

void SheetFlow::CreateCharacter() {
    const std::optional<SheetValues> values = ReadSheetValues();
    if (!values) return;
    const std::string lastName = m_view.FieldText(kLastNameField);
    if (!MayReplaceOperative(lastName, values->lastName)) return;
    WriteOperative(*values, lastName);
}

void SheetFlow::WriteOperative(const SheetValues& values, const std::string& lastName) {
    const std::filesystem::path gameFolder = m_gameFolder;
    // One program at a time checks, keeps and writes an operative's files.
    const OperativeLock lock(gameFolder, values.lastName, m_services.operativeLockWait);
    if (!lock.Held()) {
        m_view.Warn(OperativeLockMessage(lastName, lock.Busy() ? std::string() : lock.Failure()));
        return;
    }
    // Every file is checked before a copy is kept or anything written: a file that cannot be
    // replaced leaves all three as they are and uses up no kept copy.
    const CreateCharacterResult check = m_services.checkFiles(values.lastName, gameFolder);
    if (!check.refusal.empty()) {
        m_view.Warn(check.refusal);
        m_view.FocusField(kLastNameField);
        return;
    }
    if (!check.files.empty()) {
        m_view.Warn(UnwrittenFilesMessage(check, gameFolder));
        return;
    }
    // The operative's current files (also those another program wrote since the question) are
    // kept before anything is replaced; if they cannot be, nothing is.
    const std::tm now = m_services.localTime ? m_services.localTime() : LocalTimeNow();
    const std::string failure =
        KeepReplacedOperative(gameFolder, lastName, values.lastName, now);
    if (!failure.empty()) {
        m_view.Warn(failure);
        return;
    }
    const CreateCharacterResult result = m_services.createFiles(values, gameFolder);
    if (!result.refusal.empty()) {
        m_view.Warn(result.refusal);
        m_view.FocusField(kLastNameField);
    } else if (result.AllWritten()) {
        MarkSaved();
        m_view.ShowDialog(SheetDialog::CharacterCreated);
    } else {
        m_view.Warn(UnwrittenFilesMessage(result, gameFolder));
    }
}

}  // namespace corvantis
