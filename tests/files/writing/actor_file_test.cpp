/*
 * Compares whole actor files, byte for byte, with expected text. ActorBytes looks up the head
 * model for the sheet's portrait and sex, lets WriteActorFile fill a TextLineWriter and returns
 * the bytes. One test spells out all 29 lines of the worked example; the variants take that same
 * output through WorkedExampleWith and exchange only the lines that should differ. FlagFileName is
 * also tested by itself.
 */
#include "actor_file.h"

#include <gtest/gtest.h>

#include "temp_game_folder.h"
#include "worked_example.h"

namespace corvantis {
namespace {

using testing::CrLfLines;
using testing::JohnSmith;

std::string ActorBytes(const SheetValues& sheet) {
    TextLineWriter writer;
    WriteActorFile(writer, sheet, LookUpHeadModel(sheet.picIndex, sheet.female));
    return writer.Bytes();
}

TEST(WriteActorFile, WritesTheWorkedExampleToTheByte) {
    const std::string expected = CrLfLines(
        {
            R"("John Smith" // Actor Name)",
            R"("chavezf.bmp" // Graphic of team member that appears in Team Window)",
            R"("chavezm.bmp" // Graphic of team member that appears in new Team Window)",
            R"("chavezl.bmp" // Graphic of team member if a leader in action widget)",
            R"(100 // Health)",
            R"(100 // Fatigue)",
            R"(60 // Agression)",
            R"(55 // Leadership)",
            R"(50 // Self-control)",
            R"(70 // Stamina)",
            R"(40 // Sniper)",
            R"(30 // Demolitions)",
            R"(45 // Electronics)",
            R"(65 // Assault)",
            R"(35 // Grenades)",
            R"(50 // Stealth)",
            R"(1000 // Radio voice pitch adjustment (1000 = normal))",
            R"("chavez.bmp" // Headshot of team member that appears in Content Window)",
            R"("Smith.bio" // Background text file)",
            R"("British.bmp" // Nationality flag bitmap)",
            R"("Smith.prf" // Actor profile)",
            R"("Europe" // Gun Ready style - USA or Europe - )",
            R"("MALE" // Sex, MALE or FEMALE)",
            R"(1, .97, 1 // Scale)",
            R"("chavez_hrt_face.bmp" // HRT light face texture)",
            R"("chavez_camo_head.bmp" // Camo light face texture)",
            R"("chavez_camo_head.bmp" // Desert light face texture)",
            R"("chavez_camo_head.bmp" // Winter light face texture)",
            R"(1 // Terrorist Threat)",
        },
        false);
    const std::string actual = ActorBytes(JohnSmith());
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(actual.size(), 1000u);
    // CrLfLines was called with false, so the last line has no line end and the file stops at the
    // "at" of "Threat".
    EXPECT_EQ(actual.substr(actual.size() - 2), "at");
}

// Replaces lines of the worked example (1-based numbers) to give the expected file of a variant.
std::string WorkedExampleWith(std::initializer_list<std::pair<int, std::string>> changes) {
    // The base is the writer's own output, not separate text, so a variant proves only its changed
    // lines; the rest is as right as WritesTheWorkedExampleToTheByte shows it to be.
    std::string file = ActorBytes(JohnSmith());
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = file.find("\r\n", start);
        // At the last line `end` is npos; substr cuts the huge count down to what is left, so that
        // line is kept before the loop stops.
        lines.push_back(file.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    for (const auto& [number, text] : changes) lines[static_cast<std::size_t>(number - 1)] = text;
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) joined += (i ? "\r\n" : "") + lines[i];
    return joined;
}

TEST(WriteActorFile, WritesRow25FemaleAustralian) {
    SheetValues sheet = JohnSmith();
    // Portrait 25 with the female flag swaps the four face textures to the Res_f names but keeps
    // the Reserve graphics.
    sheet.picIndex = 25;
    sheet.female = true;
    sheet.nationality = "Australian";
    EXPECT_EQ(
        ActorBytes(sheet),
        WorkedExampleWith({
            {2, R"("Reservef.bmp" // Graphic of team member that appears in Team Window)"},
            {3, R"("Reservem.bmp" // Graphic of team member that appears in new Team Window)"},
            {4, R"("Reservel.bmp" // Graphic of team member if a leader in action widget)"},
            {18, R"("Reserve.bmp" // Headshot of team member that appears in Content Window)"},
            {20, R"("austrailian.bmp" // Nationality flag bitmap)"},
            {23, R"("FEMALE" // Sex, MALE or FEMALE)"},
            {24, R"(1, 1, 1 // Scale)"},
            {25, R"("Res_f_hrt_face.bmp" // HRT light face texture)"},
            {26, R"("Res_f_camo_head.bmp" // Camo light face texture)"},
            {27, R"("Res_f_camo_head.bmp" // Desert light face texture)"},
            {28, R"("Res_f_camo_head.bmp" // Winter light face texture)"},
        }));
}

TEST(WriteActorFile, WritesUsaStyleForAmerican) {
    SheetValues sheet = JohnSmith();
    sheet.nationality = "American";
    EXPECT_EQ(ActorBytes(sheet),
              WorkedExampleWith({{20, R"("American.bmp" // Nationality flag bitmap)"},
                                 {22, R"("USA" // Gun Ready style - USA or Europe - )"}}));
}

TEST(WriteActorFile, WritesTheStartingSheetIn989Bytes) {
    const std::string file = ActorBytes(SheetValues{});
    // An empty last name and nationality leave the bare extensions .bio, .bmp and .prf, and the
    // actor name is just the space between two empty names.
    EXPECT_EQ(file.size(), 989u);
    EXPECT_EQ(file.substr(0, 19), "\" \" // Actor Name\r\n");
    EXPECT_NE(file.find("\r\n\".bio\" // Background text file\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\n\".bmp\" // Nationality flag bitmap\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\n\".prf\" // Actor profile\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\n\"arnavisc.bmp\" // Headshot"), std::string::npos);
}

// The spelling "austrailian.bmp" is the expected result and must stay as it is; it belongs to the
// exact text "Australian". Another case or a trailing space falls through to the nationality plus
// .bmp, and so does the empty text.
TEST(FlagFileName, MatchesOnlyTheExactNationality) {
    const std::pair<const char*, const char*> cases[] = {
        {"Australian", "austrailian.bmp"},
        {"australian", "australian.bmp"},
        {"Australian ", "Australian .bmp"},
        {"South Korean", "South Korean.bmp"},
        {"", ".bmp"},
        {"American", "American.bmp"},
    };
    for (const auto& [nationality, flag] : cases) EXPECT_EQ(FlagFileName(nationality), flag);
}

TEST(WriteActorFile, WritesNamesAndCaptionsUnchanged) {
    SheetValues sheet = JohnSmith();
    sheet.firstName = "Jo \"Ace\"";
    sheet.nationality = "american";
    sheet.female = true;  // portrait 4 has no female textures: only the sex line changes
    sheet.skills[0] = "x";
    EXPECT_EQ(ActorBytes(sheet),
              WorkedExampleWith({{1, R"("Jo "Ace" Smith" // Actor Name)"},
                                 {7, "x // Agression"},
                                 {20, R"("american.bmp" // Nationality flag bitmap)"},
                                 {23, R"("FEMALE" // Sex, MALE or FEMALE)"}}));
}

}  // namespace
}  // namespace corvantis
