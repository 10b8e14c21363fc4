/*
 * Checks how the fields read from an actor, a biography and a profile file are merged into one
 * sheet, and which warnings the merge adds. The generated sheets go the whole way, from a sheet to
 * bytes, through the three readers and the merge, and back to bytes. The other tests mostly fill
 * the reader results by hand, so that one rule of precedence shows at a time. The biography and
 * the profile are optional arguments, and std::nullopt stands for a file that is not there.
 */
#include "character_fields_merge.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "actor_file.h"
#include "biography_file.h"
#include "create_character.h"
#include "head_model.h"
#include "measure_inverse.h"
#include "number_reading.h"
#include "profile_file.h"
#include "sheet_generator.h"
#include "text_line_writer.h"
#include "worked_example.h"

namespace corvantis {
namespace {

using testing::SheetGenerator;
using testing::WorkedSheet;

// The warnings quote these names, so the expected texts below depend on them letter for letter.
const ShownFileNames kNames{"Smith.act", "Smith.bio", "Smith.prf"};

// Reads the three files and merges them. The actor file has to come first, because the biography's
// heading is matched against the last name held in the actor's result.
ReadCharacterResult Read(const CharacterFileBytes& bytes, const std::string& lastName) {
    const ActorFileFields actor = ReadActorFile(bytes.actor, lastName, kNames.actor);
    return MergeCharacterFields(
        actor, ReadBiographyFile(bytes.biography, actor.lastName, kNames.biography),
        ReadProfileFile(bytes.profile, kNames.profile), kNames);
}

// Many more sheets than the round trip through the disk can afford, the same way in memory.
TEST(MergeCharacterFields, RoundTripsThousandsOfGeneratedSheets) {
    // A constant seed keeps the sheets the same from run to run, so the round number in a failure
    // message is enough to find the sheet again.
    SheetGenerator generate(4711);
    for (int round = 0; round < 4000; ++round) {
        // The remainder keeps the first argument within 0 to kHeadModelCount - 1, while the second
        // alternates between false and true.
        const SheetValues sheet = generate.Sheet(round % kHeadModelCount, round % 2 == 1);
        const CharacterFileBytes written = BuildCharacterFiles(sheet);
        const ReadCharacterResult result = Read(written, sheet.lastName);
        ASSERT_TRUE(result.sheet) << "round " << round;
        // Some sheets write values that cannot be split with certainty, such as the military ID
        // "A-B-C", which may be "A" and "B-C" or "A-B" and "C". A warning about that is accepted;
        // a warning of another kind fails the round.
        for (const std::string& warning : result.warnings)
            ASSERT_NE(warning.find("in more than one way"), std::string::npos)
                << "round " << round << ": " << warning;
        // Bytes are compared, not sheets, because different entries can write the same file: a
        // height of "6'2" prints like "6" and is read back as "6". An ambiguous split passes too,
        // since joining its parts gives the same text.
        ASSERT_TRUE(BuildCharacterFiles(*result.sheet) == written) << "round " << round;
    }
}

TEST(MergeCharacterFields, TakesTheFirstNameFromTheBiographyBeforeTheActorFile) {
    SheetValues sheet = WorkedSheet();
    CharacterFileBytes bytes = BuildCharacterFiles(sheet);
    const ActorFileFields actor = ReadActorFile(bytes.actor, "Smith", kNames.actor);
    BiographyFields biography;
    // Differs from the "John" in the actor file, so the result shows which of the two was taken.
    biography.firstName = "Johnny";
    EXPECT_EQ(MergeCharacterFields(actor, biography, std::nullopt, kNames).sheet->firstName,
              "Johnny");
    // Here the biography is present but gives no first name, which makes the merge fall back on
    // the actor file.
    EXPECT_EQ(MergeCharacterFields(actor, BiographyFields{}, std::nullopt, kNames).sheet->firstName,
              "John");
}

// Files that name different operatives were mixed (written at different times or by two programs
// at once): the player is told, with the files named.
TEST(MergeCharacterFields, SaysWhenTheFilesDisagreeOnTheName) {
    struct Case {
        const char* what;
        // The full name as the actor file quotes it. Without a value the line for it is left out
        // of the file.
        std::optional<std::string> actorName;
        // Without a value the biography was read but its heading gave no name, so there is nothing
        // to compare.
        std::optional<std::string> biographyFirstName;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"the same name", "John Smith", "John", {}},
        {"the same name but for case and blanks", "JOHN Smith", "John ", {}},
        {"another first name", "Jane Smith", "John",
         {"The files disagree on the operative's name: Smith.act gives \"Jane Smith\", Smith.bio "
          "\"Smith, John\"; the biography's first name was used."}},
        {"another last name in the actor file", "Jane Jones", "John",
         {"The files disagree on the operative's name: Smith.act gives \"Jane Jones\", which "
          "does not end in the last name \"Smith\"; its first name was not used."}},
        {"no biography's name to compare", "Jane Smith", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string actorFile = "\"Smith.bio\" // Background text file\r\n";
        if (c.actorName) actorFile += "\"" + *c.actorName + "\" // Actor Name\r\n";
        // The reader takes the last name off the end of the full name: "Jane Smith" leaves "Jane",
        // which then conflicts with "John". "Jane Jones" does not end in "Smith", so it gets the
        // other warning and no comparison of first names.
        const ActorFileFields actor = ReadActorFile(actorFile, "Smith", kNames.actor);
        BiographyFields biography;
        biography.firstName = c.biographyFirstName;
        std::vector<std::string> warnings =
            MergeCharacterFields(actor, biography, std::nullopt, kNames).warnings;
        // The actor file built above has two lines at most, so warnings about other things may
        // come along. Just those that contain "disagree" are kept for the comparison.
        warnings.erase(std::remove_if(warnings.begin(), warnings.end(),
                                      [](const std::string& w) {
                                          return w.find("disagree") == std::string::npos;
                                      }),
                       warnings.end());
        EXPECT_EQ(warnings, c.warnings);
    }
}

TEST(MergeCharacterFields, WarnsWhenNoFileGivesTheFirstName) {
    ActorFileFields actor;
    actor.recognised = true;
    const ReadCharacterResult result =
        MergeCharacterFields(actor, BiographyFields{}, std::nullopt, kNames);
    // A missing first name is no reason to refuse the sheet. The assertion also stops the test
    // before the sheet is dereferenced below.
    ASSERT_TRUE(result.sheet);
    EXPECT_EQ(result.sheet->firstName, "");
    EXPECT_EQ(result.warnings,
              std::vector<std::string>{
                  "Neither Smith.act nor Smith.bio gives the first name; it was left empty."});
}

TEST(MergeCharacterFields, TakesTheSexFromTheActorFileAndSaysWhenTheProfileDisagrees) {
    ActorFileFields actor;
    actor.firstName = "John";
    ProfileFields profile;
    profile.female = true;
    // The actor's sex is still unset at this point, so the profile's is used.
    EXPECT_TRUE(MergeCharacterFields(actor, std::nullopt, profile, kNames).sheet->female);

    // Now both files give a sex and they differ: the actor file wins, and the player is told.
    actor.female = false;
    const ReadCharacterResult result = MergeCharacterFields(actor, std::nullopt, profile, kNames);
    EXPECT_FALSE(result.sheet->female);
    EXPECT_EQ(result.warnings,
              std::vector<std::string>{"Smith.prf gives the gender as Female but Smith.act as "
                                       "MALE; the actor file's was used."});
}

TEST(MergeCharacterFields, TakesTheNationalityFromTheProfileBeforeTheFlag) {
    ActorFileFields actor;
    actor.firstName = "John";
    actor.nationality = "Australian";
    EXPECT_EQ(MergeCharacterFields(actor, std::nullopt, std::nullopt, kNames).sheet->nationality,
              "Australian");
    ProfileFields profile;
    // The odd spelling must arrive unchanged, which shows that the merge does not correct the
    // profile's text to a known nationality.
    profile.nationality = "austrailian";
    EXPECT_EQ(MergeCharacterFields(actor, std::nullopt, profile, kNames).sheet->nationality,
              "austrailian");
}

// Texts longer than the sheet's fields are kept whole: filling the sheet cuts them and says so,
// once.
TEST(MergeCharacterFields, KeepsTextsLongerThanTheSheetHoldsWithoutAWord) {
    ActorFileFields actor;
    actor.firstName = "John";
    BiographyFields biography;
    biography.history = std::string(501, 'x');
    ProfileFields profile;
    profile.specialty = std::string(256, 'y');
    // The length of this one is not compared below; it counts through the check that no warning
    // was added.
    profile.nationality = std::string(255, 'z');
    const ReadCharacterResult result = MergeCharacterFields(actor, biography, profile, kNames);
    EXPECT_EQ(result.sheet->history.size(), 501u);  // as written: the window cuts it
    EXPECT_EQ(result.sheet->specialty.size(), 256u);
    EXPECT_TRUE(result.warnings.empty());
}

}  // namespace
}  // namespace corvantis
