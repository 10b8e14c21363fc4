// An actor file from outside bytes, read as the file of an operative.
//
// Input: the last name asked for, a NUL byte, then the file's bytes (without a NUL byte, the
// whole input is the file, read for "Smith").
//
// Checked: no crash; a file that is recognised gives skills and a portrait the sheet can show
// and keeps the name asked for but for its letter case; the sheet made of it alone is one
// Create Character takes, and within the window's limits it writes files that read back to
// the same files byte for byte.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_character_files.h"

namespace fz = corvantis::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string lastName = "Smith";
    if (const std::size_t end = input.find('\0'); end != std::string_view::npos) {
        lastName = std::string(input.substr(0, end));
        input.remove_prefix(end + 1);
    }
    // ReadCharacterFiles asks only for names Create Character takes.
    if (!corvantis::CheckLastName(lastName).empty()) return 0;

    const corvantis::ActorFileFields actor =
        corvantis::ReadActorFile(input, lastName, fz::kShownNames.actor);
    FUZZ_CHECK(corvantis::fuzz::IsOneLine(actor.lastName, lastName.size()), actor.lastName);
    if (!actor.recognised) return 0;
    const corvantis::ReadCharacterResult merged =
        corvantis::MergeCharacterFields(actor, std::nullopt, std::nullopt, fz::kShownNames);
    FUZZ_CHECK(merged.sheet.has_value(), merged.error);
    fz::CheckSheetRead(*merged.sheet, lastName);
    return 0;
}
