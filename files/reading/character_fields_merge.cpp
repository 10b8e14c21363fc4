#include "character_fields_merge.h"

#include <iterator>
#include <utility>

#include "player_quote.h"
#include "sheet_field_limits.h"

namespace corvantis {

namespace {

void Append(std::vector<std::string>& to, std::vector<std::string>& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

void TakeIfGiven(std::optional<std::string>& given, std::string& field) {
    if (given) field = std::move(*given);
}

}  // namespace

ReadCharacterResult MergeCharacterFields(ActorFileFields actor,
                                         std::optional<BiographyFields> biography,
                                         std::optional<ProfileFields> profile,
                                         const ShownFileNames& names) {
    ReadCharacterResult result;
    SheetValues sheet;
    std::vector<std::string>& warnings = result.warnings;
    Append(warnings, actor.warnings);
    if (biography) Append(warnings, biography->warnings);
    if (profile) Append(warnings, profile->warnings);

    sheet.lastName = std::move(actor.lastName);
    if (biography && biography->firstName) {
        sheet.firstName = std::move(*biography->firstName);
    } else if (actor.firstName) {
        sheet.firstName = std::move(*actor.firstName);
    } else {
        warnings.push_back("Neither " + std::string(names.actor) + " nor " +
                           std::string(names.biography) +
                           " gives the first name; it was left empty.");
    }
    if (biography) sheet.history = std::move(biography->history);

    sheet.picIndex = actor.picIndex;
    sheet.skills = std::move(actor.skills);
    sheet.female = actor.female.value_or(profile && profile->female.value_or(false));
    if (actor.female && profile && profile->female && *actor.female != *profile->female)
        warnings.push_back(std::string(names.profile) + " gives the gender as " +
                           (*profile->female ? "Female" : "Male") + " but " +
                           std::string(names.actor) + " as " + (*actor.female ? "FEMALE" : "MALE") +
                           "; the actor file's was used.");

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
