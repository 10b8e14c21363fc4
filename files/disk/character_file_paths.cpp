/*
 * Works out where an operative's files lie, or would lie, on disk. Each kind of file has a fixed
 * chain of folders ending in the last name plus an extension; Locate sends that chain through
 * ResolveGamePath, then asks OtherNameAnswering about the result. The disk is read afresh for each
 * file, so the three answers are separate looks, not one snapshot.
 */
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
    // With a folder missing, no file can answer at this path, so the alias question is skipped.
    if (where.missingFolder.empty())
        if (const auto name = OtherNameAnswering(where.path)) other = PathForPlayer(*name);
    return {file, std::move(where.path), std::move(where.missingFolder), std::move(other)};
}

}  // namespace

std::array<GameFileLocation, 3> LocateCharacterFiles(const std::filesystem::path& gameFolder,
                                                     std::string_view lastName) {
    return {
        LocateCharacterFile(gameFolder, GameFile::Actor, lastName),
        LocateCharacterFile(gameFolder, GameFile::Biography, lastName),
        LocateCharacterFile(gameFolder, GameFile::Profile, lastName),
    };
}

GameFileLocation LocateCharacterFile(const std::filesystem::path& gameFolder, GameFile file,
                                     std::string_view lastName) {
    const std::string name(lastName);
    switch (file) {
        case GameFile::Actor:
            return Locate(file, gameFolder, {"data", "actor", name + ".act"});
        case GameFile::Biography:
            return Locate(file, gameFolder, {"data", "text", "bios", "english", name + ".bio"});
        case GameFile::Profile:
            break;
    }
    // Placed after the switch so that every path through the function returns a location.
    return Locate(GameFile::Profile, gameFolder,
                  {"data", "text", "profile", "english", name + ".prf"});
}

}  // namespace corvantis
