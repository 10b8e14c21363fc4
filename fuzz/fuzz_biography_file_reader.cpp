// A biography from outside bytes, read as the biography of an operative.
//
// Input: the last name asked for, a NUL byte, then the file's bytes (without a NUL byte, the
// whole input is the file, read for "Smith").
//
// Checked: no crash; the first name and history it gives, with the worked example's actor file,
// make a sheet Create Character takes, and within the window's limits one that writes files
// that read back to the same files byte for byte.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_character_files.h"

namespace fz = corvantis::fuzz;

namespace {

// The actor file of an operative of the given name, read back.
corvantis::ActorFileFields ActorFor(const std::string& lastName) {
    corvantis::SheetValues sheet;
    sheet.firstName = "John";
    sheet.lastName = lastName;
    sheet.picIndex = 4;
    return corvantis::ReadActorFile(corvantis::BuildCharacterFiles(sheet).actor, lastName,
                                    fz::kShownNames.actor);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string lastName = "Smith";
    if (const std::size_t end = input.find('\0'); end != std::string_view::npos) {
        lastName = std::string(input.substr(0, end));
        input.remove_prefix(end + 1);
    }
    if (!corvantis::CheckLastName(lastName).empty()) return 0;

    const corvantis::BiographyFields biography =
        corvantis::ReadBiographyFile(input, lastName, fz::kShownNames.biography);
    const corvantis::ReadCharacterResult merged = corvantis::MergeCharacterFields(
        ActorFor(lastName), biography, std::nullopt, fz::kShownNames);
    FUZZ_CHECK(merged.sheet.has_value(), merged.error);
    fz::CheckSheetRead(*merged.sheet, lastName);
    return 0;
}
