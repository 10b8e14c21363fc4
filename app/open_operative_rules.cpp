/*
 * Decides whether a chosen actor file may be opened and words what the player is told about it.
 * CheckChosenOperative compares the file's folder with the current game's actor folder, then with
 * that of the game its path points to, and takes the last name from the file name. It only
 * reports: switching folders and reading files are left to the caller, which tests the refusal
 * first. After reading, the warnings and notes are sorted into groups for one message. Nothing is
 * remembered between calls.
 */
#include "open_operative_rules.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "character_file_paths.h"
#include "path_display.h"
#include "sheet_text_encoding.h"
#include "skill_list.h"
#include "windows_long_paths.h"

namespace corvantis {

namespace {

constexpr std::string_view kActorExtension = ".act";

struct ActorFolder {
    std::filesystem::path path;
    bool exists = false;
};

// The last name is left empty because only the folder part of the path is used; the file itself
// plays no role in whether the folder exists.
ActorFolder FindActorFolder(const std::filesystem::path& gameFolder) {
    const GameFileLocation actor = LocateCharacterFile(gameFolder, GameFile::Actor, {});
    return {actor.path.parent_path(), actor.missingFolder.empty()};
}

// Compares what the paths lead to on disk, not their spelling, so two spellings of one folder
// match. An error, as when a folder is missing, counts as not the same.
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return std::filesystem::equivalent(SystemPath(a), SystemPath(b), error) && !error;
}

std::string ChooseActorFileMessage(const std::filesystem::path& gameFolder,
                                   const ActorFolder& actors) {
    const std::string actorFolder = GamePathForPlayer("data/actor");
    const std::string otherGame =
        "An actor file in another game's " + actorFolder + " folder opens that game's operative.";
    if (!actors.exists)
        return "The game folder\n" + PathForPlayer(gameFolder) + "\nhas no " + actorFolder +
               " folder, so it holds no operative to open.\n\n" + otherGame;
    return "Please choose an operative's actor file (.act) in the folder\n" +
           PathForPlayer(actors.path) + "\n\n" + otherGame;
}

// A skill warning is recognised by this exact wording. One worded otherwise is not lost: it is
// shown whole, among the other warnings.
constexpr std::string_view kSkillNotANumber =
    ", which is not a number from 10 to 100; it was set to ";

// "data/actor/Smith.act gives Aggression as \"x\", which is not a number from 10 to 100; it
// was set to 50." in its parts: the file, and "Aggression as \"x\" (now 50)".
struct SkillWarning {
    std::string file;
    std::string skill;
};
std::optional<SkillWarning> ParseSkillWarning(const std::string& warning) {
    const std::size_t suffix = warning.find(kSkillNotANumber);
    if (suffix == std::string::npos) return std::nullopt;
    for (const SkillInfo& info : kSkillList) {
        const std::string gives = " gives " + std::string(info.caption) + " as ";
        // Searching backwards from the suffix finds the caption nearest to it, so the same words
        // earlier in the file's path stay part of the file.
        const std::size_t at = warning.rfind(gives, suffix);
        if (at == std::string::npos) continue;
        // What follows the suffix is the value set instead, with the sentence's full stop: "50."
        // becomes "50".
        std::string value = warning.substr(suffix + kSkillNotANumber.size());
        if (!value.empty() && value.back() == '.') value.pop_back();
        return SkillWarning{warning.substr(0, at),
                            std::string(info.caption) + " as " +
                                warning.substr(at + gives.size(), suffix - at - gives.size()) +
                                " (now " + value + ")"};
    }
    return std::nullopt;
}

// The first line break ends the text before, and the one in front of each line then leaves a blank
// line above the group. An empty group adds nothing, so no stray gap appears.
void AddGroup(std::string& message, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    message += "\n";
    for (const std::string& line : lines) message += "\n" + line;
}

void AddOnce(std::vector<std::string>& lines, const std::string& line) {
    if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
}

}  // namespace

// Letters are lowered by hand, for A to Z only, so the result does not depend on the locale. A
// bare ".act" passes here and is refused later for having no last name.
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

std::filesystem::path OperativeFilePath(const std::filesystem::path& chosen) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(chosen, error);
    // When the absolute path cannot be found, the path is used as given; the step below works on
    // the text alone and needs no disk.
    if (error) path = chosen;
    return path.lexically_normal();
}

// Three steps up, from the file past actor and data: games/one/data/actor/Smith.act gives
// games/one. The names passed over are not checked here, so the caller must do that.
std::filesystem::path OperativeGameFolder(const std::filesystem::path& chosen) {
    return OperativeFilePath(chosen).parent_path().parent_path().parent_path();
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
    const std::filesystem::path chosenFolder = OperativeFilePath(chosen).parent_path();
    const bool inThisGame = actors.exists && SameFolder(chosenFolder, actors.path);
    if (IsActorFileName(choice.fileName) && !inThisGame) {
        // An actor file of another game: its game folder is the one above data/actor.
        const std::filesystem::path otherGame = OperativeGameFolder(chosen);
        const ActorFolder otherActors = FindActorFolder(otherGame);
        // Going up three folders proves nothing by itself: any deep enough path has such a parent.
        // The file counts as another game's only if the actor folder found from there is the very
        // folder it lies in.
        if (otherActors.exists && SameFolder(chosenFolder, otherActors.path))
            choice.otherGameFolder = otherGame;
    }
    if (!IsActorFileName(choice.fileName) || (!inThisGame && !choice.otherGameFolder)) {
        choice.refusal = ChooseActorFileMessage(gameFolder, actors);
        return choice;
    }
    std::optional<UnencodableCharacter> problem;
    const std::string_view name(choice.fileName);
    // The extension is cut by length, whatever its letter case: "Smith.ACT" gives "Smith". The
    // rest must be encodable, since the sheet holds Windows-1252 bytes.
    const std::optional<std::string> lastName =
        EncodeSheetText("Last name", name.substr(0, name.size() - kActorExtension.size()), problem);
    if (!lastName) {
        choice.refusal = UnencodableCharacterMessage(*problem);
        return choice;
    }
    // \xA0 is the no-break space in Windows-1252, so the test must run on the encoded name; in
    // UTF-8 that character takes two bytes. An empty name is caught here too.
    if (lastName->find_first_not_of(" \xA0") == std::string::npos) {
        choice.refusal = "The file " + choice.fileName +
                         " names no operative: the game loads an operative by its last name, "
                         "and this file has none.";
        choice.otherGameFolder.reset();
        return choice;
    }
    choice.lastName = *lastName;
    return choice;
}

std::string OperativeNotOpenedMessage(std::string_view fileName, std::string_view error) {
    return "The operative " + std::string(fileName) + " could not be opened: " + std::string(error);
}

std::string SwitchGameFolderQuestion(std::string_view fileName,
                                     const std::filesystem::path& otherGameFolder) {
    return "The operative " + std::string(fileName) + " belongs to the game folder\n" +
           PathForPlayer(otherGameFolder) +
           "\n\nSwitch to that game folder and open the operative? New characters are then "
           "written there too.";
}

std::string OperativeOpenedWithNotesMessage(std::string_view operativeName,
                                            std::string_view fileName,
                                            const std::vector<std::string>& warnings,
                                            const std::vector<std::string>& notes) {
    std::vector<std::string> read;
    std::vector<std::string> skills;
    std::string skillFile;
    for (const std::string& warning : warnings) {
        if (const std::optional<SkillWarning> skill = ParseSkillWarning(warning)) {
            skillFile = skill->file;
            AddOnce(skills, skill->skill);
        } else {
            AddOnce(read, warning);
        }
    }
    std::vector<std::string> filled;
    for (const std::string& note : notes) AddOnce(filled, note);
    // The caller shows a warning only for a text that is not empty, so an operative taken over
    // whole opens silently.
    if (read.empty() && skills.empty() && filled.empty()) return {};

    std::string skillLine;
    if (!skills.empty()) {
        skillLine = skillFile + " gives skills that are not numbers from 10 to 100: ";
        // The last entry is joined with "and", the ones between with commas: three skills read "a,
        // b and c", two read "a and b".
        for (std::size_t i = 0; i < skills.size(); ++i)
            skillLine += (i == 0 ? "" : i + 1 == skills.size() ? " and " : ", ") + skills[i];
        skillLine += ".";
    }
    std::string name(operativeName);
    // A name of nothing but spaces would leave a hole in the sentence, so the file name stands in
    // for it.
    if (name.find_first_not_of(' ') == std::string::npos) name = std::string(fileName);
    std::string message = "The operative " + name +
                          " was opened, but not everything could be taken over as it was:";
    AddGroup(message, read);
    AddGroup(message, skills.empty() ? std::vector<std::string>{} : std::vector<std::string>{skillLine});
    AddGroup(message, filled);
    return message;
}

}  // namespace corvantis
