/*
 * Checks the profile reader on files that BuildCharacterFiles writes, so that writer and reader
 * are held to the same layout. The worked example and the starting sheet must read back without a
 * warning. The damaged files are made by changing one value in the worked example's bytes, and
 * each must give exactly one warning with the exact text.
 */
#include "profile_file_reader.h"

#include <gtest/gtest.h>

#include "create_character.h"
#include "number_reading.h"
#include "profile_file.h"
#include "text_line_writer.h"
#include "worked_example.h"

namespace corvantis {
namespace {

using testing::WorkedSheet;

std::string ProfileBytes(const SheetValues& sheet) {
    return BuildCharacterFiles(sheet).profile;
}

// Changes the first place where the text occurs. The copy is taken by value, so the caller's bytes
// stay as they were.
std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    const std::size_t at = bytes.find(from);
    // A text that is not found means that the test's own data no longer fits the writer, which
    // would otherwise look like a missing warning.
    EXPECT_NE(at, std::string::npos) << from;
    // EXPECT_NE does not stop the test, and replace would throw for a position of npos.
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

TEST(ReadProfileFile, ReadsTheWorkedExample) {
    const ProfileFields fields = ReadProfileFile(ProfileBytes(WorkedSheet()), "Smith.prf");
    EXPECT_TRUE(fields.recognised);
    // The file holds one ID, "RCT0000-A0000"; the reader splits it at the hyphen.
    EXPECT_EQ(fields.idFirstPart, "RCT0000");
    EXPECT_EQ(fields.idSecondPart, "A0000");
    EXPECT_EQ(fields.nationality, "American");
    EXPECT_EQ(fields.specialty, "Assault");
    EXPECT_EQ(fields.birthDay, "14");
    EXPECT_EQ(fields.birthMonth, "Mar");
    EXPECT_EQ(fields.birthYear, "67");
    // The file says "183 cm"; the reader looks for the field text that prints so, and 6 x 30.5 =
    // 183.
    EXPECT_EQ(fields.height, "6");
    EXPECT_EQ(fields.weight, "180");
    EXPECT_EQ(fields.hair, "Brown");
    EXPECT_EQ(fields.eyes, "Blue");
    EXPECT_EQ(fields.female, false);
    EXPECT_EQ(fields.warnings, std::vector<std::string>{});
}

TEST(ReadProfileFile, ReadsTheStartingSheetsProfile) {
    const ProfileFields fields = ReadProfileFile(ProfileBytes(SheetValues{}), "x");
    EXPECT_EQ(fields.birthDay, "");
    EXPECT_EQ(fields.birthMonth, "");
    EXPECT_EQ(fields.birthYear, "");
    EXPECT_EQ(fields.height, "");  // "0 cm" is what an empty field writes
    EXPECT_EQ(fields.weight, "");
    EXPECT_EQ(fields.nationality, "");
    EXPECT_EQ(fields.warnings, std::vector<std::string>{});
}

TEST(ReadProfileFile, ReadsOddHeightAndWeightTextsAsTheirShortestEquals) {
    SheetValues sheet = WorkedSheet();
    sheet.height = "6'2";
    // Only the leading number counts: " 5," is written as 5 x 0.45 = 2.25 kg, which leads back to
    // "5".
    sheet.weight = " 5,";
    const ProfileFields fields = ReadProfileFile(ProfileBytes(sheet), "x");
    EXPECT_EQ(fields.height, "6");
    EXPECT_EQ(fields.weight, "5");
    EXPECT_EQ(fields.warnings, std::vector<std::string>{});
}

TEST(ReadProfileFile, WarnsAboutEachValueItCannotTakeOver) {
    const struct {
        const char* from;
        const char* to;
        // Most of these warnings also say what became of the value: left empty, put whole into one
        // field, or split in the first way that fits.
        const char* warning;
    } cases[] = {
        {"\"183 cm\"", "\"183\"",
         "S.prf gives the height as \"183\", which no entry of at most three characters in feet "
         "gives; the height was left empty."},
        {"\"81 kg\"", "\"81.5 kg\"",
         "S.prf gives the weight as \"81.5 kg\", which no entry of at most three characters in "
         "pounds gives; the weight was left empty."},
        {"\"RCT0000-A0000\"", "\"RCT0000\"",
         "S.prf gives the military ID as \"RCT0000\", without the hyphen between its two parts; "
         "all of it was put in the first part."},
        {"\"RCT0000-A0000\"", "\"A-B-C\"",
         "S.prf gives the military ID as \"A-B-C\", which splits into the sheet's two ID fields in "
         "more than one way; it was read as \"A\" and \"B-C\"."},
        {"\"14 Mar 67\"", "\"14 Mar\"",
         "S.prf gives the date of birth as \"14 Mar\", not as a day, a month and a year with a "
         "space between each; all of it was put in the day."},
        {"\"14 Mar 67\"", "\"14 Mar 1967\"",
         "S.prf gives the date of birth as \"14 Mar 1967\", longer than the sheet's day, month "
         "and year fields hold; the sheet cuts it."},
        {"\"Brown\"", "Brown",
         "S.prf gives the hair as \"Brown\", without the double quotes around it; it was left "
         "empty."},
        {"\"Male\"", "\"M\"",
         "S.prf gives the gender as \"M\", which is neither \"Male\" nor "
         "\"Female\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        // The search texts include the quotes, so "Brown" matches as a whole value and the
        // replacement can take the quotes away.
        const std::string bytes = Replaced(ProfileBytes(WorkedSheet()), c.from, c.to);
        EXPECT_EQ(ReadProfileFile(bytes, "S.prf").warnings, std::vector<std::string>{c.warning});
    }
}

TEST(ReadProfileFile, RecognisesNoOtherFile) {
    const ProfileFields fields = ReadProfileFile("just text\r\nmore", "S.prf");
    EXPECT_FALSE(fields.recognised);
    // No value and an empty value differ: std::nullopt says that the file had no such line.
    EXPECT_EQ(fields.hair, std::nullopt);
    // There is one warning for the whole file, not one for each field it lacks.
    EXPECT_EQ(fields.warnings.size(), 1u);
}

}  // namespace
}  // namespace corvantis
