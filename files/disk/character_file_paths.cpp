#include "character_file_paths.h"

#include <vector>

#include "game_paths.h"
#include "native_names.h"
#include "path_display.h"

namespace corvantis {

namespace {

GameFileLocation Locate(GameFile file, const std::filesystem::path& gameFolder,
                        const std::vector<std::string>& components) {
    GamePath where = ResolveGamePath(gameFolder, components);
    std::string other;
    if (where.missingFolder.empty())
        if (const auto name = OtherNameAnswering(where.path)) other = PathForPlayer(*name);
    return {file, std::move(where.path), std::move(where.missingFolder), std::move(other)};
}

}  // namespace

std::array<GameFileLocation, 3> LocateCharacterFiles(const std::filesystem::path& gameFolder,
                                                     std::string_view lastName) {
    const std::string name(lastName);
    return {
        Locate(GameFile::Actor, gameFolder, {"data", "actor", name + ".act"}),
        Locate(GameFile::Biography, gameFolder, {"data", "text", "bios", "english", name + ".bio"}),
        Locate(GameFile::Profile, gameFolder,
               {"data", "text", "profile", "english", name + ".prf"}),
    };
}

}  // namespace corvantis
