#include "open_operative_rules.h"

#include <optional>
#include <system_error>

#include "character_file_paths.h"
#include "path_display.h"
#include "sheet_text_encoding.h"

namespace corvantis {

namespace {

constexpr std::string_view kActorExtension = ".act";

struct ActorFolder {
    std::filesystem::path path;
    bool exists = false;
};

ActorFolder FindActorFolder(const std::filesystem::path& gameFolder) {
    const GameFileLocation actor = LocateCharacterFiles(gameFolder, {})[0];
    return {actor.path.parent_path(), actor.missingFolder.empty()};
}

bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

}  // namespace

bool IsActorFileName(std::string_view name) {
    if (name.size() < kActorExtension.size()) return false;
    const std::string_view end = name.substr(name.size() - kActorExtension.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
        char c = end[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kActorExtension[i]) return false;
    }
    return true;
}

std::filesystem::path OperativeChooserFolder(const std::filesystem::path& gameFolder) {
    const ActorFolder actors = FindActorFolder(gameFolder);
    return actors.exists ? actors.path : gameFolder;
}

OperativeChoice CheckChosenOperative(const std::filesystem::path& gameFolder,
                                     const std::filesystem::path& chosen) {
    OperativeChoice choice;
    choice.fileName = chosen.filename().u8string();
    const ActorFolder actors = FindActorFolder(gameFolder);
    std::error_code error;
    const std::filesystem::path chosenFolder =
        std::filesystem::absolute(chosen, error).parent_path();
    if (!IsActorFileName(choice.fileName) || !actors.exists ||
        !SameFolder(chosenFolder, actors.path)) {
        choice.refusal = "Please choose an operative's actor file (.act) in the folder " +
                         PathForPlayer(actors.path) +
                         ".\n\nTo open an operative of another game folder, choose that folder "
                         "first with File > Game Folder....";
        return choice;
    }
    std::optional<UnencodableCharacter> problem;
    const std::string_view name(choice.fileName);
    const std::optional<std::string> lastName =
        EncodeSheetText("Last name", name.substr(0, name.size() - kActorExtension.size()), problem);
    if (!lastName) {
        choice.refusal = UnencodableCharacterMessage(*problem);
        return choice;
    }
    choice.lastName = *lastName;
    return choice;
}

std::string OperativeNotOpenedMessage(std::string_view fileName, std::string_view error) {
    return "The operative " + std::string(fileName) + " could not be opened: " + std::string(error);
}

std::string OperativeOpenedWithNotesMessage(std::string_view fileName,
                                            const std::vector<std::string>& notes) {
    if (notes.empty()) return {};
    std::string message = "The operative " + std::string(fileName) +
                          " was opened, but not everything could be taken over as it was:\n\n";
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (i > 0) message += '\n';
        message += notes[i];
    }
    return message;
}

}  // namespace corvantis
