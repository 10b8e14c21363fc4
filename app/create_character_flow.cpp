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
    const CreateCharacterOutcome outcome = WriteOperativeFiles(
        *values, lastName, m_gameFolder, m_services, m_gameFolderIsWorkingFolder);
    if (outcome.created) {
        MarkSaved();
        m_view.ShowDialog(SheetDialog::CharacterCreated);
        return;
    }
    m_view.Warn(outcome.warning);
    if (outcome.focusLastName) m_view.FocusField(kLastNameField);
}

CreateCharacterOutcome WriteOperativeFiles(const SheetValues& values, const std::string& lastName,
                                           const std::filesystem::path& gameFolder,
                                           const SheetServices& services,
                                           bool gameFolderIsWorkingFolder) {
    // One program at a time checks, keeps and writes an operative's files.
    const OperativeLock lock(gameFolder, values.lastName, services.operativeLockWait);
    if (!lock.Held())
        return {false, OperativeLockMessage(lastName, lock.Busy() ? std::string() : lock.Failure()),
                false};
    // Every file is checked before a copy is kept or anything written: a file that cannot be
    // replaced leaves all three as they are and uses up no kept copy.
    const CreateCharacterResult check = services.checkFiles(values.lastName, gameFolder);
    if (!check.refusal.empty()) return {false, check.refusal, true};
    if (!check.files.empty())
        return {false, UnwrittenFilesMessage(check, gameFolder, gameFolderIsWorkingFolder), false};
    // The operative's current files (also those another program wrote since the question) are
    // kept before anything is replaced; if they cannot be, nothing is.
    const std::tm now = LocalTimeNow();
    std::string failure = KeepReplacedOperative(gameFolder, lastName, values.lastName, now);
    if (!failure.empty()) return {false, std::move(failure), false};
    const CreateCharacterResult result = services.createFiles(values, gameFolder);
    if (!result.refusal.empty()) return {false, result.refusal, true};
    if (!result.AllWritten())
        return {false, UnwrittenFilesMessage(result, gameFolder, gameFolderIsWorkingFolder), false};
    return {true, {}, false};
}

}  // namespace corvantis
