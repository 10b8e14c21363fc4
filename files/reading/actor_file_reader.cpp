/*
 * Reads an actor file's bytes into the fields of the sheet and collects warnings for the player
 * along the way. ReadActorFile builds a new ActorReader for each call; its Read finds the values
 * by the comments on their lines and hands them to one step per topic. The steps write to the
 * shared m_fields, and the sex has to be read before the portrait. The file does not give the
 * portrait's number, so MatchHeadModel infers it from the graphics named there.
 */
#include "actor_file_reader.h"

#include "game_file_lines.h"
#include "head_model.h"
#include "player_quote.h"

namespace corvantis {

namespace {

// Line indexes (from 0) of the values the reader uses.
enum ActorLine : std::size_t {
    kName = 0,
    kTeamGraphic = 1,
    kNewTeamGraphic = 2,
    kLeaderGraphic = 3,
    kHealth = 4,
    kFatigue = 5,
    kFirstSkill = 6,
    kVoicePitch = 16,
    kHeadshot = 17,
    kBiographyName = 18,
    kFlag = 19,
    kSex = 22,
    kScale = 23,
    kHrtFace = 24,
    kCamoFace = 25,
    kDesertFace = 26,
    kWinterFace = 27,
    kThreat = 28,
};

std::vector<std::string_view> ActorComments() {
    std::vector<std::string_view> comments{
        " // Actor Name",
        " // Graphic of team member that appears in Team Window",
        " // Graphic of team member that appears in new Team Window",
        " // Graphic of team member if a leader in action widget",
        " // Health",
        " // Fatigue",
    };
    for (const SkillInfo& skill : kSkillList) comments.push_back(skill.actorComment);
    for (const std::string_view comment : {
             " // Radio voice pitch adjustment (1000 = normal)",
             " // Headshot of team member that appears in Content Window",
             " // Background text file",
             " // Nationality flag bitmap",
             " // Actor profile",
             " // Gun Ready style - USA or Europe - ",
             " // Sex, MALE or FEMALE",
             " // Scale",
             " // HRT light face texture",
             " // Camo light face texture",
             " // Desert light face texture",
             " // Winter light face texture",
             " // Terrorist Threat",
         })
        comments.push_back(comment);
    return comments;
}

// Bytes above 0x7F stay as they are, so accented letters must match exactly.
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

using Values = std::vector<std::optional<std::string_view>>;

// Empty both for a line that was not found and for a value that UnquoteValue gives no text for;
// ReadSex looks at `values` again to tell the two apart.
std::optional<std::string_view> Quoted(const Values& values, std::size_t line) {
    return values[line] ? UnquoteValue(*values[line]) : std::nullopt;
}

// The nine head model texts as the file gives them, in the order of HeadModel's fields.
std::array<std::optional<std::string_view>, 9> HeadTexts(const Values& values) {
    return {Quoted(values, kTeamGraphic),
            Quoted(values, kNewTeamGraphic),
            Quoted(values, kLeaderGraphic),
            Quoted(values, kHeadshot),
            values[kScale],
            Quoted(values, kHrtFace),
            Quoted(values, kCamoFace),
            Quoted(values, kDesertFace),
            Quoted(values, kWinterFace)};
}

std::array<std::string_view, 9> HeadModelTexts(const HeadModel& head) {
    // Same order as HeadTexts, because MatchHeadModel compares the two index by index.
    return {head.teamGraphic,     head.newTeamGraphic, head.leaderGraphic,
            head.contentHeadshot, head.scale,          head.hrtFace,
            head.camoFace,        head.desertFace,     head.winterFace};
}

constexpr std::size_t kScaleText = 4;  // many portraits share a scale: it names none alone

struct HeadMatch {
    int picIndex = 0;
    bool femaleVariant = false;
    int matchingNames = 0;  // of the eight file names
    bool scaleMatches = false;
};

// The portrait whose head model shares the most file names with the file, then its scale. A tie
// between row 25 and its female face textures goes to the one the sex line names.
HeadMatch MatchHeadModel(const std::array<std::optional<std::string_view>, 9>& texts,
                         std::optional<bool> female) {
    HeadMatch best;
    for (int row = 0; row < kHeadModelCount; ++row) {
        for (const bool variant : {false, true}) {
            if (variant && row != kHeadModelWithFemaleVariant) continue;
            const auto expected = HeadModelTexts(LookUpHeadModel(row, variant));
            HeadMatch match{row, variant, 0, false};
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const bool same = texts[i] && *texts[i] == expected[i];
                if (i == kScaleText)
                    match.scaleMatches = same;
                else if (same)
                    ++match.matchingNames;
            }
            // One more file name outweighs the scale: six names without it rank 12, five names
            // with it rank 11.
            const auto rank = [](const HeadMatch& m) {
                return m.matchingNames * 2 + (m.scaleMatches ? 1 : 0);
            };
            // Equal ranks keep the lower row. The tie clause can only let the female variant
            // replace the plain form of the same row, and only when the sex is known to be female.
            const bool better = rank(match) > rank(best) ||
                                (rank(match) == rank(best) && match.matchingNames > 0 &&
                                 row == best.picIndex && variant == female.value_or(false));
            if (better) best = match;
        }
    }
    // A row may have won by its scale alone, which proves nothing, so the result goes back to the
    // first portrait with no matches.
    if (best.matchingNames == 0) best = HeadMatch{};
    return best;
}

// A skill value as the sheet can hold it: decimal 10 to 100 without leading zeros.
bool IsSkillText(std::string_view text) {
    // Three digits at most also keep `value` from overflowing. "050" fails here on its leading
    // zero, and "5" below on the minimum.
    if (text.empty() || text.size() > 3 || text[0] == '0') return false;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return value >= kMinSkill && value <= kMaxSkill;
}

// Digits with blanks around them, or nothing.
std::optional<long> LooseNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // Nine digits, at most 999999999, fit a 32-bit long.
    if (text.empty() || text.size() > 9) return std::nullopt;
    long value = 0;
    for (const char c : text) {
        // A minus sign ends up here too, so "-5" is no number rather than a low one.
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Three names give "A, B and C"; a single one gets no separator.
        if (i > 0) text += (i + 1 == names.size()) ? " and " : ", ";
        text += names[i];
    }
    return text;
}

class ActorReader {
public:
    ActorReader(std::string_view lastName, std::string_view shownName) : m_shown(shownName) {
        m_fields.lastName = std::string(lastName);
    }

    ActorFileFields Read(std::string_view bytes) {
        const GameFileLines file = SplitGameFileLines(bytes);
        const Values values = FindCommentedValues(file.lines, ActorComments());
        for (const auto& value : values)
            if (value) m_fields.recognised = true;
        // Without any value found, only the last name is filled in and no warning is given. Moving
        // m_fields out makes the reader good for one Read.
        if (!m_fields.recognised) return std::move(m_fields);
        if (file.lines.size() != kActorFileLines)
            Warn(m_shown + " has " + std::to_string(file.lines.size()) +
                 " lines where an actor file has " + std::to_string(kActorFileLines) +
                 "; its lines were found by their comments, and lines it does not have are "
                 "filled in as on a new sheet.");

        ReadLastName(values);
        ReadName(values);
        // Must come before ReadPortrait, which breaks a tie by the sex and fills it in from the
        // face textures when it is still unknown.
        ReadSex(values);
        ReadPortrait(values);
        ReadSkills(values);
        ReadNationality(values);
        CheckConstant(values, kHealth, "Health", "100");
        CheckConstant(values, kFatigue, "Fatigue", "100");
        CheckConstant(values, kVoicePitch, "radio voice pitch", "1000");
        CheckConstant(values, kThreat, "Terrorist Threat", "1");
        // Only ReadSkills adds to m_missing, so this joins all missing skills in one warning.
        if (!m_missing.empty())
            Warn(m_shown + " has no line for the " + JoinNames(m_missing) + "; the sheet shows " +
                 (m_missing.size() == 1 ? "it" : "them") + " as on a new sheet.");
        return std::move(m_fields);
    }

private:
    void Warn(std::string text) { m_fields.warnings.push_back(std::move(text)); }

    // The biography line names "<last name>.bio"; its spelling is the operative's own.
    void ReadLastName(const Values& values) {
        const auto bio = Quoted(values, kBiographyName);
        if (!bio || !EndsWith(*bio, ".bio")) return;
        const std::string_view spelt = bio->substr(0, bio->size() - 4);
        // Only a difference in letter case is accepted: for "smith", "Smith.bio" gives "Smith",
        // while "Jones.bio" is ignored.
        if (EqualIgnoringAsciiCase(spelt, m_fields.lastName))
            m_fields.lastName = std::string(spelt);
    }

    void ReadName(const Values& values) {
        // Without a name line the first name comes from the biography alone.
        const auto name = Quoted(values, kName);
        if (!name) return;
        m_fields.name = std::string(*name);
        // The leading space keeps the cut at a word boundary: with the last name "Smith", "John
        // Smith" gives "John", but "Goldsmith" leaves firstName as it was.
        const std::string suffix = " " + m_fields.lastName;
        if (name->size() >= suffix.size() &&
            EqualIgnoringAsciiCase(name->substr(name->size() - suffix.size()), suffix)) {
            m_fields.firstName = std::string(name->substr(0, name->size() - suffix.size()));
        }
    }

    void ReadSex(const Values& values) {
        const auto sex = Quoted(values, kSex);
        if (sex && *sex == "FEMALE") {
            m_fields.female = true;
        } else if (sex && *sex == "MALE") {
            m_fields.female = false;
        } else {
            const std::string fallback =
                "; the sex was taken from the profile's gender or the face textures, or Male "
                "where neither tells it.";
            // m_fields.female is left alone in both cases, so ReadPortrait can still set it. A
            // value that cannot be unquoted is shown as it stands in the file.
            if (!values[kSex])
                Warn(m_shown + " has no sex line" + fallback);
            else
                Warn(m_shown + " gives the sex as " + QuoteForPlayer(sex.value_or(*values[kSex])) +
                     ", which is neither \"MALE\" nor \"FEMALE\"" + fallback);
        }
    }

    void ReadPortrait(const Values& values) {
        const auto texts = HeadTexts(values);
        const HeadMatch match = MatchHeadModel(texts, m_fields.female);
        m_fields.picIndex = match.picIndex;
        // With the sex unknown, the variant wins only when it matches better than the plain form
        // of its row, since a tie then goes to the plain form.
        if (match.femaleVariant && !m_fields.female.has_value()) m_fields.female = true;
        if (match.matchingNames == 0) {
            Warn(m_shown +
                 " names head graphics the program does not know; the first portrait "
                 "was chosen, and writing the operative again gives it that "
                 "portrait's head.");
            return;
        }
        // The other rows have no female variant, so only this one can contradict the sex. An
        // unknown sex counts as male here.
        const bool sexMatches = match.femaleVariant == m_fields.female.value_or(false) ||
                                match.picIndex != kHeadModelWithFemaleVariant;
        // texts.size() - 1 is the eight file names; the scale is counted apart.
        if (match.matchingNames < static_cast<int>(texts.size()) - 1 || !match.scaleMatches ||
            !sexMatches)
            Warn(m_shown +
                 " names head graphics that are not all those of one portrait; the "
                 "portrait that matches best was chosen, and writing the operative "
                 "again gives it that portrait's head throughout.");
    }

    void ReadSkills(const Values& values) {
        for (std::size_t i = 0; i < kSkillList.size(); ++i) {
            const auto& value = values[kFirstSkill + i];
            const std::string caption(kSkillList[i].caption);
            if (!value) {
                // Left to the joint warning at the end of Read; the skill itself keeps its initial
                // value.
                m_missing.push_back(caption);
                continue;
            }
            if (IsSkillText(*value)) {
                m_fields.skills[i] = std::string(*value);
                continue;
            }
            const std::optional<long> number = LooseNumber(*value);
            // Numbers out of range go to the nearer limit, and other text becomes 50: " 7" gives
            // 10, "150" gives 100, "high" gives 50. "050" gives 50 as well, but with a warning, as
            // its spelling changes.
            std::string fitted = "50";
            if (number)
                fitted = std::to_string(*number < kMinSkill   ? kMinSkill
                                        : *number > kMaxSkill ? kMaxSkill
                                                              : *number);
            m_fields.skills[i] = fitted;
            Warn(m_shown + " gives " + caption + " as " + QuoteForPlayer(*value) +
                 ", which is not a number from 10 to 100; it was set to " + fitted + ".");
        }
    }

    void ReadNationality(const Values& values) {
        const auto flag = Quoted(values, kFlag);
        if (!flag) return;
        // The general rule below would turn this spelling of the file name into the nationality
        // "austrailian".
        if (*flag == "austrailian.bmp") {
            m_fields.nationality = "Australian";
        } else if (EndsWith(*flag, ".bmp")) {
            // "canadian.bmp" gives "canadian". A flag without this lower-case ending leaves the
            // nationality as it was, without a warning.
            m_fields.nationality = std::string(flag->substr(0, flag->size() - 4));
        }
    }

    // Lines every actor file of ours carries with the same value.
    void CheckConstant(const Values& values, std::size_t line, const char* what,
                       std::string_view expected) {
        // The value is only compared, not kept in m_fields; a missing line passes without a
        // warning of its own.
        if (values[line] && *values[line] != expected)
            Warn(m_shown + " gives the " + what + " as " + QuoteForPlayer(*values[line]) +
                 "; writing the operative again puts the usual " + std::string(expected) + ".");
    }

    std::string m_shown;
    ActorFileFields m_fields;
    std::vector<std::string> m_missing;
};

}  // namespace

ActorFileFields ReadActorFile(std::string_view bytes, std::string_view lastName,
                              std::string_view shownName) {
    return ActorReader(lastName, shownName).Read(bytes);
}

}  // namespace corvantis
