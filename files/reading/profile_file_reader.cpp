/*
 * Turns the bytes of a profile into optional sheet fields and warnings worded for the player. A
 * first pass finds the lines by their comments and takes the quotes off each value; a second
 * splits or converts those values into fields. A damaged value adds a warning and the reading goes
 * on with the next field. Only when no comment is found does it end early, with recognised still
 * false.
 */
#include "profile_file_reader.h"

#include "game_file_lines.h"
#include "measure_inverse.h"
#include "player_quote.h"
#include "profile_value_split.h"

namespace corvantis {

namespace {

// These count from 0 and index kProfileComments, kLineNames and m_values alike, so a change of
// order here must be made in both tables too.
enum ProfileLine : std::size_t {
    kId,
    kNationality,
    kSpecialty,
    kBirthDate,
    kHeight,
    kWeight,
    kHair,
    kEyes,
    kGender,
};

const std::vector<std::string_view> kProfileComments{
    "\t\t// ID",       "\t\t// Nationality", "\t\t// Specialty", "\t\t// DOB",      "\t\t// Height",
    "\t\t\t// Weight", "\t\t\t// Hair",      "\t\t\t// Eyes",    "\t\t\t// Gender",
};

constexpr std::string_view kLineNames[] = {
    "military ID", "nationality", "specialty", "date of birth", "height",
    "weight",      "hair",        "eyes",      "gender",
};

// Height, weight and hair give "height, weight and hair"; a single name stands alone, since
// nothing is put before the first one.
std::string JoinNames(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += (i + 1 == names.size()) ? " and " : ", ";
        text += names[i];
    }
    return text;
}

// Good for one Read only: the result is moved out of m_fields, and m_values keeps views of the
// bytes that were read.
class ProfileReader {
public:
    explicit ProfileReader(std::string_view shownName) : m_shown(shownName) {}

    ProfileFields Read(std::string_view bytes) {
        const GameFileLines file = SplitGameFileLines(bytes);
        const auto found = FindCommentedValues(file.lines, kProfileComments);
        std::vector<std::string_view> missing;
        for (std::size_t line = 0; line < found.size(); ++line) {
            if (found[line]) {
                // The comment alone makes the file count as a profile, even if the value has no
                // quotes. In that case m_values[line] stays unset and the later steps skip it.
                m_fields.recognised = true;
                m_values[line] = UnquoteValue(*found[line]);
                if (!m_values[line])
                    Warn(m_shown + " gives the " + std::string(kLineNames[line]) + " as " +
                         QuoteForPlayer(*found[line]) +
                         ", without the double quotes around it; it was left empty.");
            } else {
                missing.push_back(kLineNames[line]);
            }
        }
        // Nothing was found, so no other warning has been added yet, and the list of missing lines
        // is dropped in favour of this single message.
        if (!m_fields.recognised) {
            Warn(m_shown +
                 " is not an operative's profile; the fields it would give were left "
                 "as on a new sheet.");
            return std::move(m_fields);
        }
        if (file.lines.size() != kProfileFileLines)
            Warn(m_shown + " has " + std::to_string(file.lines.size()) +
                 " lines where a profile has " + std::to_string(kProfileFileLines) +
                 "; its lines were found by their comments.");
        if (!missing.empty())
            Warn(m_shown + " has no line for the " + JoinNames(missing) + "; the sheet shows " +
                 (missing.size() == 1 ? "it" : "them") + " as on a new sheet.");

        ReadId();
        Take(kNationality, m_fields.nationality);
        Take(kSpecialty, m_fields.specialty);
        ReadBirthDate();
        m_fields.height = ReadMeasure(kHeight, " cm", &FeetTextFor, "feet");
        m_fields.weight = ReadMeasure(kWeight, " kg", &PoundsTextFor, "pounds");
        Take(kHair, m_fields.hair);
        Take(kEyes, m_fields.eyes);
        ReadGender();
        return std::move(m_fields);
    }

private:
    void Warn(std::string text) { m_fields.warnings.push_back(std::move(text)); }

    // An unset value leaves the field unset, while a value that is present but empty gives an
    // empty string, so the two cases stay apart.
    void Take(ProfileLine line, std::optional<std::string>& field) const {
        if (m_values[line]) field = std::string(*m_values[line]);
    }

    void ReadId() {
        if (!m_values[kId]) return;
        const std::string_view id = *m_values[kId];
        std::optional<MilitaryIdSplit> split = SplitMilitaryId(id);
        // The second part becomes an empty string instead of staying unset, because the line did
        // give an ID.
        if (!split) {
            m_fields.idFirstPart = std::string(id);
            m_fields.idSecondPart = "";
            Warn(m_shown + " gives the military ID as " + QuoteForPlayer(id) +
                 ", without the hyphen between its two parts; all of it was put in the first "
                 "part.");
            return;
        }
        // "A-B-C" fits both as "A" and "B-C" and as "A-B" and "C", so it is ambiguous and the
        // first of these is used.
        if (!split->fitsSheet)
            Warn(m_shown + " gives the military ID as " + QuoteForPlayer(id) +
                 ", longer than the sheet's two ID fields hold; the sheet cuts it.");
        else if (split->ambiguous)
            Warn(m_shown + " gives the military ID as " + QuoteForPlayer(id) +
                 ", which splits into the sheet's two ID fields in more than one way; it was "
                 "read as " +
                 QuoteForPlayer(split->firstPart) + " and " + QuoteForPlayer(split->secondPart) +
                 ".");
        // The parts are moved only now because the warning above may still have to quote them.
        m_fields.idFirstPart = std::move(split->firstPart);
        m_fields.idSecondPart = std::move(split->secondPart);
    }

    void ReadBirthDate() {
        if (!m_values[kBirthDate]) return;
        const std::string_view date = *m_values[kBirthDate];
        std::optional<BirthDateSplit> split = SplitBirthDate(date);
        if (!split) {
            m_fields.birthDay = std::string(date);
            m_fields.birthMonth = "";
            m_fields.birthYear = "";
            Warn(m_shown + " gives the date of birth as " + QuoteForPlayer(date) +
                 ", not as a day, a month and a year with a space between each; all of it was "
                 "put in the day.");
            return;
        }
        // "1 2 3 4" fits as day "1", month "2 3", year "4" and as day "1 2", month "3", year "4".
        // The first wins because "1" is in the day list, and the warning says so.
        if (!split->fitsSheet)
            Warn(m_shown + " gives the date of birth as " + QuoteForPlayer(date) +
                 ", longer than the sheet's day, month and year fields hold; the sheet cuts it.");
        else if (split->ambiguous)
            Warn(m_shown + " gives the date of birth as " + QuoteForPlayer(date) +
                 ", which splits into day, month and year in more than one way; it was read as "
                 "day " +
                 QuoteForPlayer(split->day) + ", month " + QuoteForPlayer(split->month) +
                 " and year " + QuoteForPlayer(split->year) + ".");
        m_fields.birthDay = std::move(split->day);
        m_fields.birthMonth = std::move(split->month);
        m_fields.birthYear = std::move(split->year);
    }

    // Unset means the line gave no value; an empty string means it gave one that could not be
    // turned back into typed text, which is also what happens when typedText returns nothing.
    std::optional<std::string> ReadMeasure(
        ProfileLine line, std::string_view unit,
        std::optional<std::string> (*typedText)(std::string_view), const char* typedUnit) {
        if (!m_values[line]) return std::nullopt;
        const std::string_view value = *m_values[line];
        // The length is tested first because a value shorter than the unit would make the
        // subtraction wrap round and substr throw. For "183 cm" the last three characters match
        // and "183" is passed on.
        if (value.size() >= unit.size() && value.substr(value.size() - unit.size()) == unit) {
            if (auto typed = typedText(value.substr(0, value.size() - unit.size()))) return typed;
        }
        Warn(m_shown + " gives the " + std::string(kLineNames[line]) + " as " +
             QuoteForPlayer(value) + ", which no entry of at most three characters in " +
             typedUnit + " gives; the " + std::string(kLineNames[line]) + " was left empty.");
        return std::string();
    }

    void ReadGender() {
        if (!m_values[kGender]) return;
        if (*m_values[kGender] == "Female") {
            m_fields.female = true;
        } else if (*m_values[kGender] == "Male") {
            m_fields.female = false;
        } else {
            // The comparison is exact, so "male" in small letters also ends here and female stays
            // unset.
            Warn(m_shown + " gives the gender as " + QuoteForPlayer(*m_values[kGender]) +
                 ", which is neither \"Male\" nor \"Female\".");
        }
    }

    std::string m_shown;
    ProfileFields m_fields;
    // Views that own nothing: they are used only while Read runs, and whatever is kept is copied
    // into a std::string.
    std::optional<std::string_view> m_values[kProfileFileLines];
};

}  // namespace

ProfileFields ReadProfileFile(std::string_view bytes, std::string_view shownName) {
    return ProfileReader(shownName).Read(bytes);
}

}  // namespace corvantis
