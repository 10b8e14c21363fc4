// A whole character sheet from outside bytes, through Create Character into a game folder.
//
// Input: one byte of settings, one byte of portrait index, then the sheet's texts separated by NUL
// bytes in this order: last name, first name, nationality, history, the two parts of the military
// ID, specialty, day, month and year of birth, hair, eyes, height, weight and the ten skill
// values. Texts the input does not reach keep the sheet's defaults.
// Settings: bit 0 female; bits 1-2 the folder that is missing (0 none, 1 actor, 2 biography,
// 3 profile); bit 3 earlier files of the same names are there; bit 4 the folders are spelt
// "Data/Actor" and so on, as a Windows installation may have them.
//
// Checked: a refused last name writes nothing; otherwise each file is written exactly where it
// belongs, with exactly the bytes its writer produces, a missing folder costs only its own file,
// and nothing else in the game folder changes: no other file, no temporary file left behind.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "character_file_paths.h"
#include "create_character.h"
#include "create_character_problems.h"
#include "fuzz_character_files.h"
#include "fuzz_support.h"
#include "last_name_check.h"
#include "sheet_values.h"

namespace {

namespace fs = std::filesystem;
using corvantis::GameFile;
using corvantis::SheetValues;

struct Settings {
    int missingFolder = -1;  // 0 actor, 1 biography, 2 profile
    bool earlierFiles = false;
    bool windowsSpelling = false;
};

// Splits the input into the sheet and the settings.
SheetValues ReadSheet(std::string_view input, Settings& settings) {
    SheetValues sheet;
    if (input.empty()) return sheet;
    const auto flags = static_cast<unsigned char>(input[0]);
    sheet.female = (flags & 1) != 0;
    settings.missingFolder = ((flags >> 1) & 3) - 1;
    settings.earlierFiles = (flags & 8) != 0;
    settings.windowsSpelling = (flags & 16) != 0;
    input.remove_prefix(1);
    if (input.empty()) return sheet;
    sheet.picIndex = static_cast<signed char>(input[0]);
    input.remove_prefix(1);

    corvantis::fuzz::ReadSheetTexts(input, sheet);
    return sheet;
}

const corvantis::fuzz::TempFolder& GameFolder() {
    static const corvantis::fuzz::TempFolder folder;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Settings settings;
    const SheetValues sheet =
        ReadSheet(std::string_view(reinterpret_cast<const char*>(data), size), settings);

    // A fresh game folder with the three folders, less the one that is missing.
    const corvantis::fuzz::TempFolder& game = GameFolder();
    game.Empty();
    const fs::path root = game.Path();
    const fs::path folders[] = {
        settings.windowsSpelling ? "Data/Actor" : "data/actor",
        settings.windowsSpelling ? "Data/Text/Bios/English" : "data/text/bios/english",
        settings.windowsSpelling ? "Data/Text/Profile/English" : "data/text/profile/english",
    };
    for (int i = 0; i < 3; ++i) {
        const fs::path folder = root / folders[i];
        fs::create_directories(i == settings.missingFolder ? folder.parent_path() : folder);
    }
    const bool accepted = corvantis::CheckLastName(sheet.lastName).empty();
    if (accepted && settings.earlierFiles) {
        for (const auto& where : corvantis::LocateCharacterFiles(root, sheet.lastName)) {
            if (!where.missingFolder.empty()) continue;
            std::ofstream(where.path, std::ios::binary) << "an earlier file";
        }
    }
    std::map<std::string, std::string> expected = corvantis::fuzz::Snapshot(root);

    const corvantis::CreateCharacterResult result = corvantis::CreateCharacterFiles(sheet, root);

    if (!accepted) {
        FUZZ_CHECK(!result.refusal.empty(), sheet.lastName);
        FUZZ_CHECK(result.files.empty(), sheet.lastName);
        FUZZ_CHECK(corvantis::fuzz::Snapshot(root) == expected, "a refused name wrote something");
        return 0;
    }
    FUZZ_CHECK(result.refusal.empty(), sheet.lastName + ": " + result.refusal);
    FUZZ_CHECK(result.files.size() == 3, sheet.lastName);

    const GameFile order[] = {GameFile::Actor, GameFile::Biography, GameFile::Profile};
    const corvantis::CharacterFileBytes written = corvantis::BuildCharacterFiles(sheet);
    const std::string bytes[] = {written.actor, written.biography, written.profile};
    for (int i = 0; i < 3; ++i) {
        const corvantis::FileOutcome& outcome = result.files[static_cast<std::size_t>(i)];
        FUZZ_CHECK(outcome.file == order[i], sheet.lastName);
        if (i == settings.missingFolder) {
            // The path names the game's spelling past the folder that exists.
            FUZZ_CHECK(!outcome.written && !outcome.reason.empty(), outcome.path.string());
            FUZZ_CHECK(
                outcome.path.parent_path().parent_path() == (root / folders[i]).parent_path(),
                outcome.path.string());
            continue;
        }
        FUZZ_CHECK(outcome.path.parent_path() == root / folders[i], outcome.path.string());
        FUZZ_CHECK(outcome.written, outcome.path.string() + ": " + outcome.reason);
        const std::string name = outcome.path.lexically_relative(root).generic_string();
        expected[name] = bytes[i];
    }
    // The written files hold their writer's bytes; nothing else appeared, vanished or changed.
    FUZZ_CHECK(corvantis::fuzz::Snapshot(root) == expected, "the game folder is not as expected");
    FUZZ_CHECK(result.AllWritten() == (settings.missingFolder < 0), sheet.lastName);
    FUZZ_CHECK(corvantis::testing::DescribeProblems(result, root).empty() == result.AllWritten(),
               sheet.lastName);
    return 0;
}
