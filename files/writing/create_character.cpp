/*
 * Turns a sheet into the three game files in memory and saves them under the game folder.
 * CreateCharacterFiles first asks CheckCharacterFiles whether anything stands in the way and goes
 * on only if both the refusal and the file list come back empty. BuildCharacterFiles then makes
 * all the bytes, and SaveGameFile writes them one file at a time. Check and save report through
 * the same CreateCharacterResult, so a filled list holds one outcome per file whether the files
 * were held back or attempted.
 */
#include "create_character.h"

#include <algorithm>

#include "actor_file.h"
#include "biography_file.h"
#include "character_file_paths.h"
#include "head_model.h"
#include "last_name_check.h"
#include "number_reading.h"
#include "profile_file.h"
#include "text_line_writer.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

// Replaces the file at its place under the game folder with `bytes`.
FileOutcome SaveGameFile(const GameFileLocation& where, const std::string& bytes,
                         const SaveOptions& options) {
    FileOutcome outcome{where.file, where.path, false, {}};
    // A missing folder ends the attempt before SaveFileAtomically is called; folderMissing lets
    // the caller tell this case from a failed save.
    if (!where.missingFolder.empty()) {
        outcome.reason = "the folder " + where.missingFolder + " does not exist";
        outcome.folderMissing = true;
        return outcome;
    }
    const SaveOutcome saved = SaveFileAtomically(where.path, bytes, options);
    outcome.written = saved.written;
    outcome.reason = saved.reason;
    return outcome;
}

}  // namespace

bool CreateCharacterResult::AllWritten() const {
    if (!refusal.empty()) return false;
    for (const auto& f : files)
        if (!f.written) return false;
    // An empty list does not count as success: CheckCharacterFiles returns one when it finds
    // nothing in the way, before anything has been written.
    return !files.empty();
}

std::string_view GameFileDescription(GameFile file) {
    switch (file) {
        case GameFile::Actor:
            return "actor file";
        case GameFile::Biography:
            return "biography";
        case GameFile::Profile:
            return "profile";
    }
    return "file";
}

CharacterFileBytes BuildCharacterFiles(const SheetValues& sheet) {
    CharacterFileBytes bytes;
    TextLineWriter actor;
    WriteActorFile(actor, sheet, LookUpHeadModel(sheet.picIndex, sheet.female));
    bytes.actor = actor.Bytes();
    TextLineWriter biography;
    WriteBiographyFile(biography, sheet.lastName, sheet.firstName, sheet.history);
    bytes.biography = biography.Bytes();
    TextLineWriter profile;
    // The sheet holds height and weight as texts in feet and pounds, while the profile carries cm
    // and kg, so they are read as numbers and converted here.
    WriteProfileFile(profile, sheet, FeetToCentimetres(ReadNumber(sheet.height)),
                     PoundsToKilograms(ReadNumber(sheet.weight)));
    bytes.profile = profile.Bytes();
    return bytes;
}

CreateCharacterResult CheckCharacterFiles(std::string_view lastName, const fs::path& gameFolder,
                                          const SaveOptions& options) {
    CreateCharacterResult result;
    result.refusal = CheckLastName(lastName);
    if (!result.refusal.empty()) return result;
    const auto places = LocateCharacterFiles(gameFolder, lastName);
    std::vector<FileOutcome> refused;
    for (const GameFileLocation& where : places) {
        // Skipped, not refused: a missing folder must not hold back the files whose folders exist.
        // SaveGameFile reports it later.
        if (!where.missingFolder.empty()) continue;
        std::string reason = ReplaceRefusal(where.path, options);
        if (!reason.empty()) refused.push_back({where.file, where.path, false, std::move(reason)});
    }
    if (refused.empty()) return result;
    // Refusals are collected in the order of places, so the file named to the others is the first
    // one refused.
    const std::string heldBack = "held back, because the " +
                                 std::string(GameFileDescription(refused.front().file)) +
                                 " cannot be written; an operative's files are replaced together "
                                 "or not at all";
    for (const GameFileLocation& where : places) {
        // If only the biography is refused, it keeps its own reason while the actor file and the
        // profile get heldBack. A file whose folder is missing also gets heldBack here, as it was
        // never put in refused.
        const auto own = std::find_if(refused.begin(), refused.end(),
                                      [&](const FileOutcome& f) { return f.file == where.file; });
        result.files.push_back(own != refused.end() ? *own
                                                    : FileOutcome{where.file, where.path, false,
                                                                  heldBack});
    }
    return result;
}

CreateCharacterResult CreateCharacterFiles(const SheetValues& sheet, const fs::path& gameFolder) {
    return CreateCharacterFiles(sheet, gameFolder, SaveOptions{});
}

CreateCharacterResult CreateCharacterFiles(const SheetValues& sheet, const fs::path& gameFolder,
                                           const SaveOptions& options) {
    // The last name is part of every path, and one file that cannot be written keeps the
    // others from being written: both are checked before anything is written.
    CreateCharacterResult result = CheckCharacterFiles(sheet.lastName, gameFolder, options);
    // Either one non-empty means stop. After a clear check both are empty, and the same object
    // goes on to collect the outcomes of the saves.
    if (!result.refusal.empty() || !result.files.empty()) return result;

    const CharacterFileBytes bytes = BuildCharacterFiles(sheet);
    // The names are bound by position, so they rely on LocateCharacterFiles returning actor,
    // biography, profile in that order; another order would send one file's bytes to another
    // file's path.
    const auto [actor, biography, profile] = LocateCharacterFiles(gameFolder, sheet.lastName);
    // Each file is complete on disk before the next one is begun.
    result.files.push_back(SaveGameFile(actor, bytes.actor, options));
    result.files.push_back(SaveGameFile(biography, bytes.biography, options));
    result.files.push_back(SaveGameFile(profile, bytes.profile, options));
    return result;
}

}  // namespace corvantis
