/*
 * Turns an operative's sheet and the texts of the chosen portrait into the actor file, appended in
 * a fixed order to the caller's writer. Each line is a value, quoted for most texts but bare for
 * numbers, skills and the scale, followed by a comment that is itself part of the file's bytes.
 * QuotedLine and IntegerLine end the line they write, so the last line is put together without
 * them.
 */
#include "actor_file.h"

#include <string>

#include "skill_list.h"

namespace corvantis {

namespace {

void PutQuoted(TextLineWriter& writer, std::string_view text) {
    writer.PutCharacter('"');
    writer.PutText(text);
    writer.PutCharacter('"');
}

void QuotedLine(TextLineWriter& writer, std::string_view text, std::string_view comment) {
    PutQuoted(writer, text);
    writer.PutText(comment);
    writer.EndLine();
}

void IntegerLine(TextLineWriter& writer, int value, std::string_view comment) {
    writer.PutInteger(value);
    writer.PutText(comment);
    writer.EndLine();
}

}  // namespace

std::string FlagFileName(std::string_view nationality) {
    if (nationality == "Australian") return "austrailian.bmp";
    // Any other text only gains the extension: "American" gives "American.bmp", an empty one
    // ".bmp".
    return std::string(nationality) + ".bmp";
}

void WriteActorFile(TextLineWriter& writer, const SheetValues& sheet, const HeadModel& head) {
    writer.PutCharacter('"');
    writer.PutText(sheet.firstName);
    writer.PutCharacter(' ');
    writer.PutText(sheet.lastName);
    writer.PutCharacter('"');
    writer.PutText(" // Actor Name");
    writer.EndLine();

    QuotedLine(writer, head.teamGraphic, " // Graphic of team member that appears in Team Window");
    QuotedLine(writer, head.newTeamGraphic,
               " // Graphic of team member that appears in new Team Window");
    QuotedLine(writer, head.leaderGraphic,
               " // Graphic of team member if a leader in action widget");
    IntegerLine(writer, 100, " // Health");
    IntegerLine(writer, 100, " // Fatigue");
    for (std::size_t i = 0; i < kSkillList.size(); ++i) {
        // The skill is already text and goes out unquoted. The same index picks its comment, so
        // sheet.skills must follow the order of kSkillList.
        writer.PutText(sheet.skills[i]);
        writer.PutText(kSkillList[i].actorComment);
        writer.EndLine();
    }
    IntegerLine(writer, 1000, " // Radio voice pitch adjustment (1000 = normal)");
    QuotedLine(writer, head.contentHeadshot,
               " // Headshot of team member that appears in Content Window");
    QuotedLine(writer, sheet.lastName + ".bio", " // Background text file");
    QuotedLine(writer, FlagFileName(sheet.nationality), " // Nationality flag bitmap");
    QuotedLine(writer, sheet.lastName + ".prf", " // Actor profile");
    // Only the exact text "American" selects USA; every other nationality, an empty one included,
    // gives Europe.
    QuotedLine(writer, sheet.nationality == "American" ? "USA" : "Europe",
               " // Gun Ready style - USA or Europe - ");
    QuotedLine(writer, sheet.female ? "FEMALE" : "MALE", " // Sex, MALE or FEMALE");
    writer.PutText(head.scale);
    writer.PutText(" // Scale");
    writer.EndLine();
    QuotedLine(writer, head.hrtFace, " // HRT light face texture");
    QuotedLine(writer, head.camoFace, " // Camo light face texture");
    QuotedLine(writer, head.desertFace, " // Desert light face texture");
    QuotedLine(writer, head.winterFace, " // Winter light face texture");
    // IntegerLine would add a CR LF here, and the file has to end right after this comment.
    writer.PutInteger(1);
    writer.PutText(" // Terrorist Threat");
}

}  // namespace corvantis
