// The game folder: "Where is the game?" at start and from File > Game Folder..., and the switch
// to the folder chosen.

#include "game_folder_contents.h"
#include "game_folder_rule.h"
#include "sheet_flow.h"
#include "sheet_view.h"

namespace corvantis {

void SheetFlow::ChooseGameFolder() {
    AskWhereTheGameIs(m_gameFolder);
}

void SheetFlow::AskForGameFolderAtStart() {
    AskWhereTheGameIs(std::nullopt);
}

void SheetFlow::AskWhereTheGameIs(const std::optional<std::filesystem::path>& current) {
    const std::optional<std::filesystem::path> chosen =
        m_view.AskWhereTheGameIs(current, m_services.findGames);
    if (chosen) SwitchGameFolder(*chosen);
}

void SheetFlow::SwitchGameFolder(const std::filesystem::path& folder) {
    SetGameFolder(folder);
    const bool remembered = RememberGameFolder(folder);
    const std::string warning =
        ChosenGameFolderWarning(folder, MissingDataFolders(folder), remembered);
    if (!warning.empty()) m_view.Warn(warning);
}

}  // namespace corvantis
