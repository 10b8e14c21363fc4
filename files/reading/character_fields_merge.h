#pragma once

#include <optional>
#include <string_view>

#include "actor_file_reader.h"
#include "biography_file_reader.h"
#include "profile_file_reader.h"
#include "read_character.h"

namespace corvantis {

// Names of the three files as messages show them (UTF-8).
struct ShownFileNames {
    std::string_view actor;
    std::string_view biography;
    std::string_view profile;
};

// Builds the sheet from what the three files gave; nothing for a file that could not be read.
// Each field comes from the file that holds it exactly (the first name from the biography, the
// sex from the actor file), else from the other file that has it, else as on a new sheet. The
// files' own warnings come first, then those about the sheet as a whole. The fields are taken by
// value so that a caller done with them hands over a long history or date without a copy.
ReadCharacterResult MergeCharacterFields(ActorFileFields actor,
                                         std::optional<BiographyFields> biography,
                                         std::optional<ProfileFields> profile,
                                         const ShownFileNames& names);

}  // namespace corvantis
