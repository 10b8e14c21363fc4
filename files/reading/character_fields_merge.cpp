/*
 * Combines the values parsed from the actor, biography and profile files into one set of sheet
 * values plus a single list of warnings. The name check runs first, while the parsed names are
 * still intact, because the merge then moves strings out of its arguments piece by piece. A
 * missing biography or profile, or an empty optional in one, leaves the corresponding sheet field
 * to another source or to its default. Disagreements about the name or sex add a warning but do
 * not stop the merge.
 */
#include "character_fields_merge.h"

#include <iterator>
#include <utility>

#include "player_quote.h"
#include "sheet_field_limits.h"

namespace corvantis {

namespace {

// Moves the strings, so `from` keeps its size but its elements must not be read afterwards.
void Append(std::vector<std::string>& to, std::vector<std::string>& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// An absent value leaves `field` as it was, which lets a later call override an earlier one. After
// the move `given` still counts as set, so its text must not be used again.
void TakeIfGiven(std::optional<std::string>& given, std::string& field) {
    if (given) field = std::move(*given);
}

// Strips spaces and tabs at both ends; a text of nothing else gives an empty view. For "  Ann "
// first is 2 and the last kept index 4, so the length is 4 - 2 + 1 = 3.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Only A to Z are folded, so accented letters must match byte for byte, and spaces inside a name
// count.
bool SameName(std::string_view a, std::string_view b) {
    a = Trimmed(a);
    b = Trimmed(b);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

// Files that name different operatives were most likely mixed: written at different times, or by
// two programs at once. The player is told, naming the files.
void WarnOfAMix(const ActorFileFields& actor, const std::optional<BiographyFields>& biography,
                const ShownFileNames& names, std::vector<std::string>& warnings) {
    const std::string disagree = "The files disagree on the operative's name: ";
    // A name line without a first name could not be split around the last name, so there is
    // nothing to compare with the biography. Hence at most one of the two warnings is given.
    if (actor.name && !actor.firstName) {
        warnings.push_back(disagree + std::string(names.actor) + " gives " +
                           QuoteForPlayer(*actor.name) + ", which does not end in the last name " +
                           QuoteForPlayer(actor.lastName) + "; its first name was not used.");
    } else if (actor.firstName && biography && biography->firstName &&
               !SameName(*actor.firstName, *biography->firstName)) {
        warnings.push_back(disagree + std::string(names.actor) + " gives " +
                           QuoteForPlayer(actor.name.value_or(*actor.firstName + " " +
                                                              actor.lastName)) +
                           ", " + std::string(names.biography) +
                           " " + QuoteForPlayer(actor.lastName + ", " + *biography->firstName) +
                           "; the biography's first name was used.");
    }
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

    // Must come before the moves below, since it quotes the last name and both first names.
    WarnOfAMix(actor, biography, names, warnings);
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
    // The actor file's value wins, even when it is false. Without it the profile's is used, and
    // with neither the result is false; the && keeps an absent profile from being dereferenced.
    sheet.female = actor.female.value_or(profile && profile->female.value_or(false));
    // A value missing on either side is no conflict, so both must be present before they are
    // compared.
    if (actor.female && profile && profile->female && *actor.female != *profile->female)
        warnings.push_back(std::string(names.profile) + " gives the gender as " +
                           (*profile->female ? "Female" : "Male") + " but " +
                           std::string(names.actor) + " as " + (*actor.female ? "FEMALE" : "MALE") +
                           "; the actor file's was used.");

    // The order decides: the profile's nationality, taken next, overwrites this one when given, so
    // the actor file's serves only as the fallback.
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
