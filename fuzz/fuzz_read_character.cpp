// An operative's three files from outside bytes, read from a game folder.
//
// Input: one byte of settings, then the last name asked for, the actor file, the biography and
// the profile, separated by NUL bytes. The name the files are saved under is the name asked
// for, in other letter case where the settings say so. A file the input does not reach is not
// there.
// Settings: bit 0 the folders are spelt "Data/Actor" and so on, as a Windows installation may
// have them; bit 1 the files are saved under the name in capitals; bits 2-3 the folder that is
// missing (0 none, 1 actor, 2 biography, 3 profile).
//
// Checked: no crash; nothing in the game folder changes; a name Create Character refuses, or
// no usable actor file, is an error without a sheet; a sheet read is one Create Character takes,
// and within the window's limits it writes files that read back to the same files byte for
// byte.
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "character_file_paths.h"
#include "fuzz_character_files.h"

namespace {

namespace fs = std::filesystem;
namespace fz = corvantis::fuzz;

std::string_view NextPart(std::string_view& input) {
    const std::size_t end = input.find('\0');
    const std::string_view part = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    return part;
}

const fz::TempFolder& GameFolder() {
    static const fz::TempFolder folder;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.empty()) return 0;
    const auto flags = static_cast<unsigned char>(input[0]);
    const bool windowsSpelling = (flags & 1) != 0;
    const bool capitals = (flags & 2) != 0;
    const int missingFolder = ((flags >> 2) & 3) - 1;
    input.remove_prefix(1);
    const std::string lastName(NextPart(input));

    const fz::TempFolder& game = GameFolder();
    game.Empty();
    const fs::path root = game.Path();
    const fs::path folders[] = {
        windowsSpelling ? "Data/Actor" : "data/actor",
        windowsSpelling ? "Data/Text/Bios/English" : "data/text/bios/english",
        windowsSpelling ? "Data/Text/Profile/English" : "data/text/profile/english",
    };
    for (int i = 0; i < 3; ++i) {
        const fs::path folder = root / folders[i];
        fs::create_directories(i == missingFolder ? folder.parent_path() : folder);
    }
    const bool accepted = corvantis::CheckLastName(lastName).empty();
    if (accepted) {
        std::string savedName = lastName;
        if (capitals)
            for (char& c : savedName)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        const auto located = corvantis::LocateCharacterFiles(root, savedName);
        for (const auto& where : located) {
            if (input.empty()) break;
            const std::string_view bytes = NextPart(input);
            if (!where.missingFolder.empty()) continue;
            std::ofstream(where.path, std::ios::binary)
                .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
    }
    const auto before = fz::Snapshot(root);

    const corvantis::ReadCharacterResult result = corvantis::ReadCharacterFiles(root, lastName);

    FUZZ_CHECK(fz::Snapshot(root) == before, "reading changed the game folder");
    FUZZ_CHECK(result.sheet.has_value() == result.error.empty(), result.error);
    if (!accepted || missingFolder == 0) FUZZ_CHECK(!result.sheet.has_value(), lastName);
    if (result.sheet) fz::CheckSheetRead(*result.sheet, lastName);
    return 0;
}
