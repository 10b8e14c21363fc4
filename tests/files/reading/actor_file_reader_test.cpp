/*
 * Builds an actor file from a sheet with the program's own writer, alters a piece of it where a
 * test needs that, and checks what ReadActorFile gets back. This holds reader and writer to each
 * other: a change to one that the other does not follow fails here. The reader is also given the
 * last name already known and the file name to use in its warnings. What it cannot tell comes back
 * as nullopt, and a value that would change on the next write brings a warning.
 */
#include "actor_file_reader.h"

#include <gtest/gtest.h>

#include "actor_file.h"
#include "create_character.h"
#include "head_model.h"
#include "text_line_writer.h"
#include "worked_example.h"

namespace corvantis {
namespace {

using testing::JohnSmith;

std::string ActorBytes(const SheetValues& sheet) {
    return BuildCharacterFiles(sheet).actor;
}

// Changes the first place where from stands. A text the writer no longer writes fails the test
// here, instead of leaving it to check unaltered bytes. The test goes on after EXPECT_NE, so the
// if is needed: replace would throw at npos.
std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

TEST(ReadActorFile, ReadsTheWorkedExample) {
    const ActorFileFields fields = ReadActorFile(ActorBytes(JohnSmith()), "Smith", "Smith.act");
    EXPECT_TRUE(fields.recognised);
    EXPECT_EQ(fields.firstName, "John");
    EXPECT_EQ(fields.lastName, "Smith");
    EXPECT_EQ(fields.picIndex, 4);
    EXPECT_EQ(fields.female, false);
    EXPECT_EQ(fields.nationality, "British");
    EXPECT_EQ(fields.skills, JohnSmith().skills);
    EXPECT_EQ(fields.warnings, std::vector<std::string>{});
}

TEST(ReadActorFile, TellsEveryPortraitAndSexFromTheHeadGraphics) {
    // Each portrait must come back as written for both sexes and without a warning, so no two
    // portraits may be written alike.
    for (int picIndex = 0; picIndex < kHeadModelCount; ++picIndex) {
        for (const bool female : {false, true}) {
            SCOPED_TRACE(std::to_string(picIndex) + (female ? " female" : " male"));
            SheetValues sheet = JohnSmith();
            sheet.picIndex = picIndex;
            sheet.female = female;
            const ActorFileFields fields = ReadActorFile(ActorBytes(sheet), "Smith", "Smith.act");
            EXPECT_EQ(fields.picIndex, picIndex);
            EXPECT_EQ(fields.female, female);
            EXPECT_EQ(fields.warnings, std::vector<std::string>{});
        }
    }
}

TEST(ReadActorFile, SaysWhenTheReserveFaceTexturesContradictTheSexLine) {
    SheetValues sheet = JohnSmith();
    sheet.picIndex = 25;
    sheet.female = true;
    // Only the sex line changes; the head graphics stay the female ones of portrait 25.
    const std::string bytes = Replaced(ActorBytes(sheet), "\"FEMALE\"", "\"MALE\"");
    const ActorFileFields fields = ReadActorFile(bytes, "Smith", "Smith.act");
    EXPECT_EQ(fields.picIndex, 25);
    EXPECT_EQ(fields.female, false);  // the sex line decides
    // An ASSERT, because warnings[0] below must exist.
    ASSERT_EQ(fields.warnings.size(), 1u);
    EXPECT_NE(fields.warnings[0].find("Smith.act names head graphics that are not all"),
              std::string::npos);
}

TEST(ReadActorFile, StripsTheKnownLastNameFromTheNameLine) {
    SheetValues sheet = JohnSmith();
    // The last name holds a blank and both names hold quotes, so cutting at the last blank or at a
    // quote would go wrong; the known last name is cut from the end instead. The blank after Ann
    // belongs to the first name and stays.
    sheet.firstName = "Jo \"Big\" Ann ";
    sheet.lastName = "van \"Dyke\"";
    const ActorFileFields fields = ReadActorFile(ActorBytes(sheet), sheet.lastName, "x");
    EXPECT_EQ(fields.firstName, "Jo \"Big\" Ann ");

    sheet.firstName = "";
    sheet.lastName = "";
    EXPECT_EQ(ReadActorFile(ActorBytes(sheet), "", "x").firstName, "");
}

TEST(ReadActorFile, GivesNoFirstNameWhenTheNameLineEndsInAnotherName) {
    // The name line ends in Smith, so Jones cannot be cut from it. The first name stays unknown,
    // and the last name is the one given.
    const ActorFileFields fields = ReadActorFile(ActorBytes(JohnSmith()), "Jones", "Jones.act");
    EXPECT_EQ(fields.firstName, std::nullopt);
    EXPECT_EQ(fields.lastName, "Jones");
}

TEST(ReadActorFile, TakesTheLastNamesSpellingFromTheFile) {
    const ActorFileFields fields = ReadActorFile(ActorBytes(JohnSmith()), "sMITH", "x");
    EXPECT_EQ(fields.lastName, "Smith");
    EXPECT_EQ(fields.firstName, "John");
}

TEST(ReadActorFile, TakesTheNationalityFromTheFlagBitmap) {
    // The empty text and the small-letter "australian" come back unchanged, so the name is taken
    // as it stands and not corrected.
    for (const char* nationality : {"Australian", "American", "South Korean", "", "australian"}) {
        SheetValues sheet = JohnSmith();
        sheet.nationality = nationality;
        EXPECT_EQ(ReadActorFile(ActorBytes(sheet), "Smith", "x").nationality, nationality);
    }
    // Without the .bmp ending there is no nationality to read, which is nullopt and not the empty
    // nationality above.
    const std::string bytes = Replaced(ActorBytes(JohnSmith()), "British.bmp", "British.png");
    EXPECT_EQ(ReadActorFile(bytes, "Smith", "x").nationality, std::nullopt);
}

TEST(ReadActorFile, SaysWhenAFixedValueWouldChange) {
    // The writer puts 100 here whatever was read, so the 80 would be lost on the next write; the
    // warning says so beforehand.
    const std::string bytes = Replaced(ActorBytes(JohnSmith()), "100 // Fatigue", "80 // Fatigue");
    EXPECT_EQ(ReadActorFile(bytes, "Smith", "Smith.act").warnings,
              std::vector<std::string>{"Smith.act gives the Fatigue as \"80\"; writing the "
                                       "operative again puts the usual 100."});
}

TEST(ReadActorFile, KeepsOnlySkillTextsTheSheetCanShow) {
    // A number outside 10 to 100 goes to the nearer end: 9 becomes 10 and 101 becomes 100. A
    // leading zero or blank is dropped, and what is no plain number becomes 50, as does "6O",
    // which ends in a letter. Each such change brings one warning.
    const struct {
        const char* written;
        const char* read;
        bool warned;
    } cases[] = {
        {"10", "10", false},  {"100", "100", false}, {"99", "99", false}, {"9", "10", true},
        {"101", "100", true}, {"050", "50", true},   {" 60", "60", true}, {"6O", "50", true},
        {"-20", "50", true},  {"", "50", true},      {"1e2", "50", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const std::string bytes = Replaced(ActorBytes(JohnSmith()), "70 // Stamina",
                                           std::string(c.written) + " // Stamina");
        const ActorFileFields fields = ReadActorFile(bytes, "Smith", "Smith.act");
        // Stamina, the line altered above, is the fourth skill.
        EXPECT_EQ(fields.skills[3], c.read);
        EXPECT_EQ(fields.warnings.size(), c.warned ? 1u : 0u);
    }
}

// Any bytes may be handed in, an empty file included; the answer is then recognised = false.
TEST(ReadActorFile, RecognisesNoOtherFile) {
    for (const char* bytes : {"", "Hello", "\"John Smith\"", "BM6\r\n\r\n"})
        EXPECT_FALSE(ReadActorFile(bytes, "Smith", "x").recognised) << bytes;
}

}  // namespace
}  // namespace corvantis
