// File > Open Operative...: which file may be opened, the switch to another game folder, the
// sheet filled from the operative's files, and what could not be taken over.

#include "open_operative_rules.h"
#include "question.h"
#include "read_character.h"
#include "sheet_controls.h"
#include "sheet_flow.h"
#include "sheet_view.h"

namespace corvantis {

void SheetFlow::OpenOperative() {
    if (!MayDiscardChanges()) return;
    const std::optional<std::filesystem::path> chosen =
        m_view.ChooseOperativeFile(OperativeChooserFolder(m_gameFolder));
    if (chosen) OpenOperativeFile(*chosen);
}

void SheetFlow::OpenOperativeFile(const std::filesystem::path& actorFile) {
    const OperativeChoice choice = CheckChosenOperative(m_gameFolder, actorFile);
    if (!choice.refusal.empty()) {
        m_view.Warn(choice.refusal);
        return;
    }
    // An operative of another game's folder is opened from there, once the player agrees.
    if (choice.otherGameFolder) {
        const Question question = SwitchGameFolderQuestionBox(
            SwitchGameFolderQuestion(choice.fileName, *choice.otherGameFolder));
        if (m_view.Ask(question) != kGoAheadAnswer) return;
        SwitchGameFolder(*choice.otherGameFolder);
    }
    const ReadCharacterResult read = ReadCharacterFiles(m_gameFolder, choice.lastName);
    if (!read.sheet) {
        m_view.Warn(OperativeNotOpenedMessage(choice.fileName, read.error));
        return;
    }
    const std::vector<std::string> notes = FillSheet(*read.sheet);
    MarkSaved();
    const std::string message = OperativeOpenedWithNotesMessage(
        OperativeName(m_view.FieldText(kFirstNameField), m_view.FieldText(kLastNameField)),
        choice.fileName, read.warnings, notes);
    if (!message.empty()) m_view.Warn(message);
}

}  // namespace corvantis
