/*
 * Reads an operative's actor file, biography and profile and merges them into one sheet. The last
 * name is checked before any path is built from it, then the three files are located and read in
 * turn. The actor file decides whether there is a result: if it cannot be read or is not
 * recognised, the function returns an error and the other two are not opened. A biography or
 * profile that cannot be read only adds a warning, and the merge receives an empty optional in its
 * place.
 */
#include "read_character.h"

#include "bounded_file_read.h"
#include "character_fields_merge.h"
#include "character_file_paths.h"
#include "create_character.h"
#include "last_name_check.h"
#include "path_display.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

// The relative path is worked out from the text alone, so a file that does not exist can be named
// too. An empty game folder is no base for an absolute path and would give an empty name, hence
// the full path in that case.
std::string ShownName(const GameFileLocation& where, const fs::path& gameFolder) {
    const fs::path relative =
        gameFolder.empty() ? where.path : where.path.lexically_relative(gameFolder);
    return PathForPlayer(relative);
}

// "The biography data/text/bios/english/Smith.bio" (with backslashes on Windows): how messages
// name a file.
std::string Described(GameFile file, const std::string& shown) {
    return "The " + std::string(GameFileDescription(file)) + " " + shown;
}

// Why a file could not be read, as the end of a sentence that begins with the file's name;
// empty when it was read.
std::string Unread(const GameFileLocation& where, const BoundedFileRead& read) {
    // The two location problems come before the status because ReadLocated reports both as
    // Missing, and the player would otherwise be told only that the file does not exist. The text
    // has no full stop, since callers add one or carry the sentence on.
    if (!where.missingFolder.empty())
        return " cannot be read: the folder " + where.missingFolder + " does not exist";
    if (!where.otherFileAnswering.empty())
        return " cannot be read: another file, " + where.otherFileAnswering +
               ", answers to this name";
    switch (read.status) {
        case FileReadStatus::Read:
            return {};
        case FileReadStatus::Missing:
            return " does not exist";
        case FileReadStatus::NotAFile:
            return " is not a file";
        case FileReadStatus::TooLarge:
            return " is larger than 1 MB, far more than an operative's file holds, so it was "
                   "not read";
        case FileReadStatus::Unreadable:
            return " could not be read (the system refused it)";
    }
    return " could not be read";
}

// Does not touch the disk when the location already has a problem; above all, another file that
// answers to the name must not be read as this operative's.
BoundedFileRead ReadLocated(const GameFileLocation& where) {
    if (!where.missingFolder.empty() || !where.otherFileAnswering.empty())
        return {FileReadStatus::Missing, {}};
    return ReadBoundedFile(where.path);
}

}  // namespace

ReadCharacterResult ReadCharacterFiles(const fs::path& gameFolder, const std::string& lastName) {
    ReadCharacterResult result;
    // A name Create Character would refuse is no operative's: it could even lead out of the
    // game's folders.
    result.error = CheckLastName(lastName);
    if (!result.error.empty()) return result;
    const auto [actorAt, biographyAt, profileAt] = LocateCharacterFiles(gameFolder, lastName);
    const std::string actorName = ShownName(actorAt, gameFolder);
    const std::string biographyName = ShownName(biographyAt, gameFolder);
    const std::string profileName = ShownName(profileAt, gameFolder);

    const BoundedFileRead actorRead = ReadLocated(actorAt);
    if (const std::string why = Unread(actorAt, actorRead); !why.empty()) {
        result.error = Described(GameFile::Actor, actorName) + why + ".";
        return result;
    }
    ActorFileFields actor = ReadActorFile(actorRead.bytes, lastName, actorName);
    if (!actor.recognised) {
        result.error = "The file " + actorName +
                       " is not an operative's actor file: none of its lines is one the game "
                       "expects there.";
        return result;
    }

    // Kept apart from result.warnings because the merge below replaces the whole result.
    std::vector<std::string> unread;
    std::optional<BiographyFields> biography;
    const BoundedFileRead biographyRead = ReadLocated(biographyAt);
    if (const std::string why = Unread(biographyAt, biographyRead); !why.empty()) {
        unread.push_back(Described(GameFile::Biography, biographyName) + why +
                         "; the first name was taken from the actor file and the history was "
                         "left empty.");
    } else {
        // Uses the last name the actor file gave, not the one asked for, and so has to run before
        // actor is moved into the merge.
        biography = ReadBiographyFile(biographyRead.bytes, actor.lastName, biographyName);
    }

    std::optional<ProfileFields> profile;
    const BoundedFileRead profileRead = ReadLocated(profileAt);
    if (const std::string why = Unread(profileAt, profileRead); !why.empty()) {
        unread.push_back(Described(GameFile::Profile, profileName) + why +
                         "; the military ID, specialty, date of birth, height, weight, hair and "
                         "eyes were left as on a new sheet.");
    } else {
        profile = ReadProfileFile(profileRead.bytes, profileName);
    }

    result = MergeCharacterFields(std::move(actor), std::move(biography), std::move(profile),
                                  {actorName, biographyName, profileName});
    // Put in front, so the player learns first which files are absent from the sheet, the
    // biography before the profile.
    result.warnings.insert(result.warnings.begin(), unread.begin(), unread.end());
    return result;
}

}  // namespace corvantis
