/*
 * Merges the fields of an actor file with those of an optional biography and profile into one set
 * of sheet values and a list of warnings. Which source wins depends on the field: the biography
 * for the first name, the actor file for the gender, the profile for the nationality. A field that
 * no source gives keeps the value a new SheetValues starts with.
 */
#include "character_fields_merge.h"

#include "player_quote.h"
#include "sheet_field_limits.h"

namespace corvantis {

namespace {

void Append(std::vector<std::string>& to, const std::vector<std::string>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// An empty string still counts as given and overwrites the field; only an absent value leaves it
// alone.
void TakeIfGiven(const std::optional<std::string>& given, std::string& field) {
    if (given) field = *given;
}

}  // namespace

ReadCharacterResult MergeCharacterFields(const ActorFileFields& actor,
                                         const std::optional<BiographyFields>& biography,
                                         const std::optional<ProfileFields>& profile,
                                         const ShownFileNames& names) {
    ReadCharacterResult result;
    SheetValues sheet;
    // Refers into the result, so the sources' warnings come first and those of the merge follow.
    std::vector<std::string>& warnings = result.warnings;
    Append(warnings, actor.warnings);
    if (biography) Append(warnings, biography->warnings);
    if (profile) Append(warnings, profile->warnings);

    sheet.lastName = actor.lastName;
    if (biography && biography->firstName) {
        sheet.firstName = *biography->firstName;
    } else if (actor.firstName) {
        sheet.firstName = *actor.firstName;
    } else {
        warnings.push_back("Neither " + std::string(names.actor) + " nor " +
                           std::string(names.biography) +
                           " gives the first name; it was left empty.");
    }
    if (biography) sheet.history = biography->history;

    sheet.picIndex = actor.picIndex;
    sheet.skills = actor.skills;
    // With no gender in the actor file, a profile saying true gives female; no profile, or one
    // without a gender, gives male. The warning below needs both to be given and to differ.
    sheet.female = actor.female.value_or(profile && profile->female.value_or(false));
    if (actor.female && profile && profile->female && *actor.female != *profile->female)
        warnings.push_back(std::string(names.profile) + " gives the gender as " +
                           (*profile->female ? "Female" : "Male") + " but " +
                           std::string(names.actor) + " as " + (*actor.female ? "FEMALE" : "MALE") +
                           "; the actor file's was used.");

    // Must come before the profile's nationality, which replaces it without a warning.
    TakeIfGiven(actor.nationality, sheet.nationality);
    if (profile) {
        TakeIfGiven(profile->nationality, sheet.nationality);
        TakeIfGiven(profile->idFirstPart, sheet.idFirst);
        TakeIfGiven(profile->idSecondPart, sheet.idSecond);
        TakeIfGiven(profile->specialty, sheet.specialty);
        TakeIfGiven(profile->birthDay, sheet.birthDay);
        TakeIfGiven(profile->birthMonth, sheet.birthMonth);
        TakeIfGiven(profile->birthYear, sheet.birthYear);
        TakeIfGiven(profile->height, sheet.height);
        TakeIfGiven(profile->weight, sheet.weight);
        TakeIfGiven(profile->hair, sheet.hair);
        TakeIfGiven(profile->eyes, sheet.eyes);
    }

    // What is longer than a field holds is cut, and said, where the sheet is filled.
    result.sheet = std::move(sheet);
    return result;
}

}  // namespace corvantis
