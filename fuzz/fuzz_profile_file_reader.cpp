// A profile from outside bytes, read as the profile of an operative.
//
// Input: the file's bytes.
//
// Checked: no crash; what it gives, with the worked example's actor file, makes a sheet Create
// Character takes, and within the window's limits one that writes files that read back to the
// same files byte for byte.
#include <cstdint>
#include <string_view>

#include "fuzz_character_files.h"

namespace fz = corvantis::fuzz;

namespace {

const corvantis::ActorFileFields& Actor() {
    static const corvantis::ActorFileFields actor = [] {
        corvantis::SheetValues sheet;
        sheet.firstName = "John";
        sheet.lastName = "Smith";
        sheet.picIndex = 4;
        return corvantis::ReadActorFile(corvantis::BuildCharacterFiles(sheet).actor, "Smith",
                                        fz::kShownNames.actor);
    }();
    return actor;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const corvantis::ProfileFields profile =
        corvantis::ReadProfileFile(input, fz::kShownNames.profile);
    const corvantis::ReadCharacterResult merged =
        corvantis::MergeCharacterFields(Actor(), std::nullopt, profile, fz::kShownNames);
    FUZZ_CHECK(merged.sheet.has_value(), merged.error);
    fz::CheckSheetRead(*merged.sheet, "Smith");
    return 0;
}
