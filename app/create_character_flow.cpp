// Create Character: the sheet's texts in the game's code page, the replace question and the copy
// kept, the three files written, and what the player is told.

#include "create_character_report.h"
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
    if (!question) return true;
    if (m_view.Ask(ReplaceOperativeQuestionBox(*question)) != kGoAheadAnswer) return false;
    // The operative's current files are kept before anything is replaced; if they cannot be,
    // nothing is.
    const std::tm now = m_services.localTime ? m_services.localTime() : LocalTimeNow();
    const std::string failure =
        KeepReplacedOperative(m_gameFolder, lastName, lastNameBytes, now);
    if (failure.empty()) return true;
    m_view.Warn(failure);
    return false;
}

void SheetFlow::CreateCharacter() {
    const std::optional<SheetValues> values = ReadSheetValues();
    if (!values) return;
    const std::filesystem::path gameFolder = m_gameFolder;
    if (!MayReplaceOperative(m_view.FieldText(kLastNameField), values->lastName)) return;
    const CreateCharacterResult result = m_services.createFiles(*values, gameFolder);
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
