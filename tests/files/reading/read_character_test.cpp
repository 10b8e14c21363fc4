/*
 * Tests ReadCharacterFiles on files in a temporary game folder, with CreateCharacterFiles as the
 * writer it has to mirror. In the usual path a sheet is written, the files may then be altered,
 * and the last name is read back; the result holds either a sheet with warnings or an error with
 * no sheet. One group compares the sheet field by field, one repeats the trip over sheets from
 * SheetGenerator and compares file bytes, and one runs a table of damage cases. Files must be
 * written before they are damaged, and a result's sheet may only be used after the check that it
 * exists.
 */
#include "read_character.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>

#include "create_character.h"
#include "head_model.h"
#include "last_name_check.h"
#include "measure_inverse.h"
#include "path_display.h"
#include "sheet_generator.h"
#include "temp_game_folder.h"
#include "worked_example.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using testing::ListFiles;
using testing::ReadBytes;
using testing::SheetGenerator;
using testing::TempGameFolder;
using testing::WorkedSheet;
using testing::WriteBytes;

// Paths are relative to the game root and use forward slashes, the same spelling as in the
// expected messages below. They hold only while WorkedSheet's last name is Smith, because the last
// name gives the files their names.
const char* const kActor = "data/actor/Smith.act";
const char* const kBio = "data/text/bios/english/Smith.bio";
const char* const kProfile = "data/text/profile/english/Smith.prf";

// Every file under the folder with its bytes: what reading must leave as it was.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    // Keyed by file name, so comparing two snapshots with == shows a listed file that was added,
    // removed or changed.
    std::map<std::string, std::string> files;
    for (const std::string& name : ListFiles(root)) files[name] = ReadBytes(root / name);
    return files;
}

// Joins the warnings with a line feed after each, so the text is empty only when there are no
// warnings. A search in it finds a fragment in whichever warning holds it, which leaves the tests
// independent of the warnings' order.
std::string AllWarnings(const ReadCharacterResult& result) {
    std::string text;
    for (const std::string& warning : result.warnings) text += warning + "\n";
    return text;
}

// Uses EXPECT rather than ASSERT so that one run reports each field that differs. Fields are
// listed by hand: a new member of SheetValues goes unchecked until it gets a line here. Height and
// weight are compared as typed text, so an equal number spelled another way would fail.
void ExpectSameSheet(const SheetValues& read, const SheetValues& written) {
    EXPECT_EQ(read.firstName, written.firstName);
    EXPECT_EQ(read.lastName, written.lastName);
    EXPECT_EQ(read.nationality, written.nationality);
    EXPECT_EQ(read.female, written.female);
    EXPECT_EQ(read.picIndex, written.picIndex);
    EXPECT_EQ(read.skills, written.skills);
    EXPECT_EQ(read.history, written.history);
    EXPECT_EQ(read.idFirst, written.idFirst);
    EXPECT_EQ(read.idSecond, written.idSecond);
    EXPECT_EQ(read.specialty, written.specialty);
    EXPECT_EQ(read.birthDay, written.birthDay);
    EXPECT_EQ(read.birthMonth, written.birthMonth);
    EXPECT_EQ(read.birthYear, written.birthYear);
    EXPECT_EQ(read.hair, written.hair);
    EXPECT_EQ(read.eyes, written.eyes);
    EXPECT_EQ(read.height, written.height);
    EXPECT_EQ(read.weight, written.weight);
}

TEST(ReadCharacterFiles, ReadsTheWorkedExampleBackExactly) {
    TempGameFolder game;
    const SheetValues sheet = WorkedSheet();
    ASSERT_TRUE(CreateCharacterFiles(sheet, game.root()).AllWritten());
    const ReadCharacterResult result = ReadCharacterFiles(game.root(), "Smith");
    // ASSERT ends the test here when there is no sheet, because the dereference below needs one;
    // the reader's error is printed as the reason.
    ASSERT_TRUE(result.sheet) << result.error;
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(AllWarnings(result), "");
    ExpectSameSheet(*result.sheet, sheet);
}

// Files of two operatives under one name (written at different times, or by two programs at
// once): the notes say so and name the files.
TEST(ReadCharacterFiles, SaysWhenTheFilesNameDifferentOperatives) {
    TempGameFolder game;
    SheetValues jane = WorkedSheet();
    jane.firstName = "Jane";
    ASSERT_TRUE(CreateCharacterFiles(jane, game.root()).AllWritten());
    // Both operatives share a last name and so the same three paths. Jane's actor file is kept in
    // memory, John's files overwrite all of hers, and then only her actor file is put back. The
    // folder ends up with an actor file for Jane beside a biography and profile for John.
    const std::string janesActor = ReadBytes(game.root() / "data/actor/Smith.act");
    ASSERT_TRUE(CreateCharacterFiles(WorkedSheet(), game.root()).AllWritten());
    WriteBytes(game.root() / "data/actor/Smith.act", janesActor);
    const ReadCharacterResult result = ReadCharacterFiles(game.root(), "Smith");
    ASSERT_TRUE(result.sheet) << result.error;
    EXPECT_NE(AllWarnings(result).find(
                  GamePathForPlayer("The files disagree on the operative's name: "
                                    "data/actor/Smith.act gives \"Jane Smith\", "
                                    "data/text/bios/english/Smith.bio \"Smith, John\"")),
              std::string::npos)
        << AllWarnings(result);
}

TEST(ReadCharacterFiles, ReadsTheStartingSheetBackAsTheStartingSheet) {
    TempGameFolder game;
    SheetValues starting;
    // The other fields keep the defaults of SheetValues. The last name has to be set because the
    // files are named and found by it.
    starting.lastName = "X";
    ASSERT_TRUE(CreateCharacterFiles(starting, game.root()).AllWritten());
    const ReadCharacterResult result = ReadCharacterFiles(game.root(), "X");
    ASSERT_TRUE(result.sheet) << result.error;
    EXPECT_EQ(AllWarnings(result), "");
    ExpectSameSheet(*result.sheet, starting);
}

TEST(ReadCharacterFiles, RefusesALastNameCreateCharacterWouldRefuse) {
    TempGameFolder game;
    // A step to a parent folder, a backslash, a Windows device name and an overlong name. The
    // folder holds no operative, so comparing the error with CheckLastName's own text shows that
    // the name was refused and not merely that a file was not found.
    for (const std::string& name :
         std::vector<std::string>{"../Smith", "a\\b", "CON", std::string(30, 'x')}) {
        const ReadCharacterResult result = ReadCharacterFiles(game.root(), name);
        EXPECT_FALSE(result.sheet);
        EXPECT_EQ(result.error, CheckLastName(name));
        // Without this line the comparison above would also pass if both texts were empty.
        EXPECT_NE(result.error, "");
    }
}

TEST(ReadCharacterFiles, FindsFilesWhoseNamesDifferInLetterCase) {
    TempGameFolder game;
    ASSERT_TRUE(CreateCharacterFiles(WorkedSheet(), game.root()).AllWritten());
    // On a file system that tells letter case apart, a path built from SMITH would not open
    // Smith.act, so the reader has to match names without regard to case.
    const ReadCharacterResult result = ReadCharacterFiles(game.root(), "SMITH");
    ASSERT_TRUE(result.sheet) << result.error;
    EXPECT_EQ(AllWarnings(result), "");
    // The files spell the name as the operative was created.
    EXPECT_EQ(result.sheet->lastName, "Smith");
    EXPECT_EQ(result.sheet->firstName, "John");
}

// ---------------------------------------------------------------------------------------------
// Round trip over generated sheets: whatever the window can hand to Create Character comes back
// as a sheet that writes the same three files byte for byte.

std::array<std::string, 3> WrittenFiles(const fs::path& root, const std::string& lastName) {
    // Finds the files through LocateCharacterFiles instead of building paths from the name. Both
    // calls in the round trip return the files in the same order, so the arrays can be compared
    // index by index.
    const auto located = LocateCharacterFiles(root, lastName);
    return {ReadBytes(located[0].path), ReadBytes(located[1].path), ReadBytes(located[2].path)};
}

// True when at least one warning contains the text, with letter case counting. The round trip uses
// it to learn which field the reader reported as ambiguous.
bool Mentions(const ReadCharacterResult& result, std::string_view what) {
    for (const std::string& warning : result.warnings)
        if (warning.find(what) != std::string::npos) return true;
    return false;
}

TEST(ReadCharacterFiles, RoundTripsGeneratedSheetsByteForByte) {
    // The fixed seed makes each run draw the same sheets, so the round number in a failure is
    // enough to reproduce it.
    SheetGenerator generate(20261215);
    // Two passes over the portraits, the first male and the second female. Portrait 4, for
    // example, comes up in round 4 as male and in round kHeadModelCount + 4 as female.
    for (int round = 0; round < 2 * kHeadModelCount; ++round) {
        const int picIndex = round % kHeadModelCount;
        const bool female = round >= kHeadModelCount;
        const SheetValues sheet = generate.Sheet(picIndex, female);
        SCOPED_TRACE("round " + std::to_string(round));

        // A new folder for each round keeps files of an earlier round's last name from being found
        // in place of this round's.
        TempGameFolder game;
        ASSERT_TRUE(CreateCharacterFiles(sheet, game.root()).AllWritten());
        // These bytes must be taken now, because the rewrite at the end of the round goes over the
        // same files.
        const auto written = WrittenFiles(game.root(), sheet.lastName);
        const ReadCharacterResult result = ReadCharacterFiles(game.root(), sheet.lastName);
        ASSERT_TRUE(result.sheet) << result.error;
        // Only a military ID or a date that splits more than one way is worth a word.
        for (const std::string& warning : result.warnings)
            EXPECT_NE(warning.find("in more than one way"), std::string::npos) << warning;

        const SheetValues& read = *result.sheet;
        EXPECT_EQ(read.firstName, sheet.firstName);
        EXPECT_EQ(read.lastName, sheet.lastName);
        EXPECT_EQ(read.nationality, sheet.nationality);
        EXPECT_EQ(read.female, sheet.female);
        EXPECT_EQ(read.picIndex, sheet.picIndex);
        EXPECT_EQ(read.skills, sheet.skills);
        EXPECT_EQ(read.history, sheet.history);
        EXPECT_EQ(read.specialty, sheet.specialty);
        EXPECT_EQ(read.hair, sheet.hair);
        EXPECT_EQ(read.eyes, sheet.eyes);
        // When the reader warns that the ID splits in more than one way, it may have chosen
        // another split than the sheet's, so the two parts are not compared. The byte comparison
        // below still has to hold for the split it chose.
        if (!Mentions(result, "military ID")) {
            EXPECT_EQ(read.idFirst, sheet.idFirst);
            EXPECT_EQ(read.idSecond, sheet.idSecond);
        }
        if (!Mentions(result, "date of birth")) {
            EXPECT_EQ(read.birthDay, sheet.birthDay);
            EXPECT_EQ(read.birthMonth, sheet.birthMonth);
            EXPECT_EQ(read.birthYear, sheet.birthYear);
        }
        // Several entries can lead to the same written measure, so the reader cannot always return
        // the one that was typed. The test asks only that its choice is no longer than the
        // original; that it writes the same bytes is checked below.
        EXPECT_LE(read.height.size(), sheet.height.size());
        EXPECT_LE(read.weight.size(), sheet.weight.size());

        // Writes the sheet as it was read, not the generated one, over the first set of files.
        // This catches a loss even in the fields whose comparison was relaxed or skipped above.
        ASSERT_TRUE(CreateCharacterFiles(read, game.root()).AllWritten());
        const auto rewritten = WrittenFiles(game.root(), sheet.lastName);
        EXPECT_EQ(rewritten[0], written[0]);
        EXPECT_EQ(rewritten[1], written[1]);
        EXPECT_EQ(rewritten[2], written[2]);
        // Stops after the first failing round, so the output is not filled with later rounds.
        if (::testing::Test::HasFailure()) return;
    }
}

// ---------------------------------------------------------------------------------------------
// Damaged and partial operatives: the worked example's files, then one thing done to them.

void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    // Changes only the first occurrence. ASSERT leaves just this helper, not its caller: if the
    // text is not found, the test is marked as failed and the file stays as it was, but the damage
    // case runs on.
    std::string bytes = ReadBytes(file);
    const std::size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
    WriteBytes(file, bytes);
}

// One row of the damage table. A row with an error text expects no sheet, and its warnings and
// check are then not looked at; a row without one expects a sheet.
struct DamageCase {
    const char* name;
    // Called with the game root after the worked example has been written there; it changes the
    // files in place.
    std::function<void(const fs::path& root)> damage;
    // An error that holds this text, or (when empty) a sheet and warnings holding these texts.
    std::string error;
    // Fragments that must each appear somewhere in the warnings. Further warnings are allowed,
    // except that an empty list demands that there are none at all.
    std::vector<std::string> warnings;
    // Looks at the sheet that was read; left empty in the rows that expect an error.
    std::function<void(const SheetValues&)> check;
};

// Each row gets its own folder, so rows can be added or moved freely. Neighbouring string literals
// join into one: the commas inside a warnings list decide where one expected fragment ends and the
// next begins, and a lost comma would silently merge two of them.
std::vector<DamageCase> DamageCases() {
    return {
        {"actor file cut short in its skills",
         [](const fs::path& root) {
             // Cuts the file right before the Electronics line, so the first six skills survive
             // and the last four are gone, along with everything after them.
             const std::string bytes = ReadBytes(root / kActor);
             WriteBytes(root / kActor, bytes.substr(0, bytes.find("45 // Electronics")));
         },
         "",
         {"data/actor/Smith.act has 12 lines where an actor file has 29",
          "has no line for the Electronics, Assault, Grenades and Stealth; the sheet shows them "
          "as on a new sheet.",
          "data/actor/Smith.act has no sex line; the sex was taken from the profile's gender or "
          "the face textures, or Male where neither tells it."},
         [](const SheetValues& s) {
             EXPECT_EQ(s.firstName, "John");
             EXPECT_EQ(s.picIndex, 4);  // the window graphics were read
             EXPECT_EQ(s.skills[0], "60");
             EXPECT_EQ(s.skills[5], "30");
             // The worked example has 45 here. Its line was cut off, so the sheet shows the new
             // sheet's 50, while the skill before it still comes from the file.
             EXPECT_EQ(s.skills[6], "50");
             EXPECT_EQ(s.nationality, "American");  // the profile has it
         }},
        {"actor file with extra lines",
         [](const fs::path& root) {
             // One line goes into the middle and one after the end: 29 + 2 gives the 31 in the
             // warning. The inserted line pushes all lines below it down by one, yet the skills
             // and the portrait must still come out right.
             Replace(root / kActor, "100 // Health\r\n", "100 // Health\r\n// added by hand\r\n");
             WriteBytes(root / kActor, ReadBytes(root / kActor) + "\r\n\"extra\" // Unknown");
         },
         "",
         {"data/actor/Smith.act has 31 lines where an actor file has 29"},
         [](const SheetValues& s) {
             EXPECT_EQ(s.skills, WorkedSheet().skills);
             EXPECT_EQ(s.picIndex, 4);
         }},
        {"one head graphic of another portrait",
         [](const fs::path& root) { Replace(root / kActor, "\"chavezl.bmp\"", "\"burkel.bmp\""); },
         "",
         {"data/actor/Smith.act names head graphics that are not all those of one portrait"},
         [](const SheetValues& s) { EXPECT_EQ(s.picIndex, 4); }},
        {"head graphics of no portrait",
         [](const fs::path& root) {
             std::string bytes = ReadBytes(root / kActor);
             // Repeats until no occurrence is left; it ends because the new text does not contain
             // the old one. The 6 is the length of the text being replaced.
             for (std::size_t at; (at = bytes.find("chavez")) != std::string::npos;)
                 bytes.replace(at, 6, "nobody");
             // The 9 is the length of the text searched for. Unlike Replace, a text that is not
             // found makes this call throw std::out_of_range.
             bytes.replace(bytes.find("1, .97, 1"), 9, "2, 2, 2");
             WriteBytes(root / kActor, bytes);
         },
         "",
         {"data/actor/Smith.act names head graphics the program does not know"},
         [](const SheetValues& s) { EXPECT_EQ(s.picIndex, 0); }},
        {"female textures of the reserve head with no sex line",
         [](const fs::path& root) {
             // Writes another operative with the same last name over the worked example. Removing
             // the sex line and then the profile, which also tells the gender, leaves the face
             // textures as the source from which the reader must get female.
             SheetValues sheet = WorkedSheet();
             sheet.picIndex = 25;
             sheet.female = true;
             ASSERT_TRUE(CreateCharacterFiles(sheet, root).AllWritten());
             Replace(root / kActor, "\"FEMALE\" // Sex, MALE or FEMALE\r\n", "");
             fs::remove(root / kProfile);
         },
         "",
         {"data/actor/Smith.act has no sex line"},
         [](const SheetValues& s) {
             EXPECT_EQ(s.picIndex, 25);
             EXPECT_TRUE(s.female);
         }},
        {"skills that are not numbers from 10 to 100",
         [](const fs::path& root) {
             // Three ways to be wrong, each with its own outcome: text that is no number becomes
             // 50, a number under the range becomes 10, and one above it becomes 100, with 0120
             // taken as 120. The search text has to keep the file's own spelling of the label,
             // which differs from the one in the message.
             Replace(root / kActor, "60 // Agression", "high // Agression");
             Replace(root / kActor, "55 // Leadership", "5 // Leadership");
             Replace(root / kActor, "50 // Stealth", "0120 // Stealth");
         },
         "",
         {"data/actor/Smith.act gives Aggression as \"high\", which is not a number from 10 to "
          "100; it was set to 50.",
          "gives Leadership as \"5\", which is not a number from 10 to 100; it was set to 10.",
          "gives Stealth as \"0120\", which is not a number from 10 to 100; it was set to 100."},
         [](const SheetValues& s) {
             EXPECT_EQ(s.skills[0], "50");
             EXPECT_EQ(s.skills[1], "10");
             EXPECT_EQ(s.skills[9], "100");
         }},
        {"skills over the budget, as edited by hand",
         [](const fs::path& root) {
             std::string bytes = ReadBytes(root / kActor);
             // Each search starts at a line break, and the + 2 skips CR LF so that just the two
             // digits are replaced. The value 50 occurs twice among the skills, and only the first
             // is changed, so the last skill stays 50. The sum becomes 9 * 99 + 50 = 941, above
             // the 840 that SheetGenerator keeps to.
             for (const char* value : {"60", "55", "50", "70", "40", "30", "45", "65", "35"})
                 bytes.replace(bytes.find(std::string("\r\n") + value + " // ") + 2, 2, "99");
             WriteBytes(root / kActor, bytes);
         },
         "",
         {},  // read as written: the sheet's budget cuts them, not the reader
         [](const SheetValues& s) {
             EXPECT_EQ(s.skills, (std::array<std::string, 10>{"99", "99", "99", "99", "99", "99",
                                                              "99", "99", "99", "50"}));
         }},
        {"missing biography",
         [](const fs::path& root) { fs::remove(root / kBio); },
         "",
         {"The biography data/text/bios/english/Smith.bio does not exist; the first name was "
          "taken from the actor file and the history was left empty."},
         [](const SheetValues& s) {
             EXPECT_EQ(s.firstName, "John");
             EXPECT_EQ(s.history, "");
             EXPECT_EQ(s.hair, "Brown");
         }},
        {"missing profile",
         [](const fs::path& root) { fs::remove(root / kProfile); },
         "",
         {"The profile data/text/profile/english/Smith.prf does not exist"},
         [](const SheetValues& s) {
             EXPECT_EQ(s.nationality, "American");  // from the actor file's flag
             EXPECT_EQ(s.idFirst, "RCT0000");
             EXPECT_EQ(s.birthDay, "");
             EXPECT_EQ(s.height, "");
             EXPECT_EQ(s.history, WorkedSheet().history);
         }},
        {"missing biography folder",
         [](const fs::path& root) { fs::remove_all(root / "data/text/bios"); },
         "",
         {"The biography data/text/bios/english/Smith.bio cannot be read: the folder "
          "data/text/bios does not exist"},
         [](const SheetValues& s) { EXPECT_EQ(s.firstName, "John"); }},
        {"a 2 MB actor file",
         [](const fs::path& root) {
             // 2 << 20 is 2,097,152 bytes, over the 1 MB limit. The file still begins with a
             // complete actor file, so it is refused for its size alone. An oversized profile, in
             // the next row, costs only a warning, since a sheet can be made without it.
             WriteBytes(root / kActor, ReadBytes(root / kActor) + std::string(2 << 20, 'x'));
         },
         "The actor file data/actor/Smith.act is larger than 1 MB",
         {},
         {}},
        {"a 2 MB profile",
         [](const fs::path& root) { WriteBytes(root / kProfile, std::string(2 << 20, '"')); },
         "",
         {"The profile data/text/profile/english/Smith.prf is larger than 1 MB"},
         [](const SheetValues& s) { EXPECT_EQ(s.hair, ""); }},
        {"missing actor file",
         [](const fs::path& root) { fs::remove(root / kActor); },
         "The actor file data/actor/Smith.act does not exist.",
         {},
         {}},
        {"missing actor folder",
         [](const fs::path& root) { fs::remove_all(root / "data/actor"); },
         "The actor file data/actor/Smith.act cannot be read: the folder data/actor does not "
         "exist.",
         {},
         {}},
        {"a folder in the actor file's place",
         [](const fs::path& root) {
             // The file has to go first, because a folder cannot be created where a file of that
             // name exists. The path then exists without being a file, which must give another
             // error than a missing file.
             fs::remove(root / kActor);
             fs::create_directory(root / kActor);
         },
         "The actor file data/actor/Smith.act is not a file.",
         {},
         {}},
        {"a picture named like an actor file",
         [](const fs::path& root) {
             // The length is passed explicitly because the data holds zero bytes: built from the
             // pointer alone, the string would end after three characters. The - 1 leaves out the
             // terminator that the literal adds.
             static const char kBitmap[] = "BM\x36\x00\x00\x00\x00\x00\r\n\x00\xff";
             WriteBytes(root / kActor, std::string(kBitmap, sizeof kBitmap - 1));
         },
         "The file data/actor/Smith.act is not an operative's actor file",
         {},
         {}},
        {"an empty actor file",
         [](const fs::path& root) { WriteBytes(root / kActor, ""); },
         "The file data/actor/Smith.act is not an operative's actor file",
         {},
         {}},
        {"profile cut short",
         [](const fs::path& root) {
             // Cuts right before the weight line: five lines remain, and the four named in the
             // warning make up the nine.
             const std::string bytes = ReadBytes(root / kProfile);
             WriteBytes(root / kProfile, bytes.substr(0, bytes.find("\"81 kg\"")));
         },
         "",
         {"data/text/profile/english/Smith.prf has 5 lines where a profile has 9",
          "has no line for the weight, hair, eyes and gender; the sheet shows them as on a new "
          "sheet."},
         [](const SheetValues& s) {
             // The height line comes before the cut and is still read. Its 183 cm goes back to 6
             // feet, since 6 * 30.48 = 182.88 rounds to 183.
             EXPECT_EQ(s.height, "6");
             EXPECT_EQ(s.weight, "");
             EXPECT_EQ(s.hair, "");
             EXPECT_EQ(s.birthMonth, "Mar");
         }},
        {"a height no short entry gives",
         [](const fs::path& root) { Replace(root / kProfile, "\"183 cm\"", "\"183.5 cm\""); },
         "",
         {"data/text/profile/english/Smith.prf gives the height as \"183.5 cm\", which no "
          "entry of at most three characters in feet gives; the height was left empty."},
         [](const SheetValues& s) {
             // With three characters, 6.0 feet (182.88 cm) and 6.1 feet (185.93 cm) are
             // neighbours, and 183.5 cm lies between them. Only the height is given up; the weight
             // is still read.
             EXPECT_EQ(s.height, "");
             EXPECT_EQ(s.weight, "180");
         }},
        {"a profile that is not one",
         [](const fs::path& root) { WriteBytes(root / kProfile, "Hello\r\nWorld"); },
         "",
         {"data/text/profile/english/Smith.prf is not an operative's profile"},
         [](const SheetValues& s) {
             // The nationality can still be had from the actor file, while the specialty has no
             // second source and stays empty.
             EXPECT_EQ(s.nationality, "American");
             EXPECT_EQ(s.specialty, "");
         }},
        {"a biography without the name heading",
         [](const fs::path& root) {
             WriteBytes(root / kBio, "Born in Ohio.\r\nJoined in 1990.\r\n");
         },
         "",
         {"data/text/bios/english/Smith.bio does not begin with the operative's name",
          "has no empty line after the name"},
         [](const SheetValues& s) {
             EXPECT_EQ(s.firstName, "John");  // from the actor file
             // The first line is taken to stand where the name should be, so it does not enter the
             // history even though it holds no name. The line break at the end is dropped too.
             EXPECT_EQ(s.history, "Joined in 1990.");
         }},
        {"a sex line that is neither",
         [](const fs::path& root) { Replace(root / kActor, "\"MALE\"", "\"robot\""); },
         "",
         {"data/actor/Smith.act gives the sex as \"robot\", which is neither"},
         [](const SheetValues& s) { EXPECT_FALSE(s.female); }},
        {"files saved with bare LF line ends",
         [](const fs::path& root) {
             for (const char* name : {kActor, kBio, kProfile}) {
                 std::string bytes = ReadBytes(root / name);
                 // Erases the CR of each pair and keeps the LF, until no pair is left. The empty
                 // warnings list below means that the reader must accept such files without a
                 // word.
                 for (std::size_t at; (at = bytes.find("\r\n")) != std::string::npos;)
                     bytes.erase(at, 1);
                 WriteBytes(root / name, bytes);
             }
         },
         "",
         {},
         [](const SheetValues& s) {
             EXPECT_EQ(s.history, WorkedSheet().history);
             EXPECT_EQ(s.skills, WorkedSheet().skills);
             EXPECT_EQ(s.hair, "Brown");
         }},
    };
}

TEST(ReadCharacterFiles, ReportsDamagedAndPartialOperatives) {
    for (const DamageCase& damage : DamageCases()) {
        SCOPED_TRACE(damage.name);
        TempGameFolder game;
        ASSERT_TRUE(CreateCharacterFiles(WorkedSheet(), game.root()).AllWritten());
        damage.damage(game.root());
        // Taken after the damage, so a difference later on can only come from reading.
        const auto before = Snapshot(game.root());

        const ReadCharacterResult result = ReadCharacterFiles(game.root(), "Smith");

        EXPECT_EQ(Snapshot(game.root()), before) << "reading changed a file";
        // The cases name the game's files as the game does; messages name them as the system does.
        if (!damage.error.empty()) {
            EXPECT_FALSE(result.sheet);
            EXPECT_NE(result.error.find(GamePathForPlayer(damage.error)), std::string::npos)
                << result.error;
            // There is no sheet to look at in this case, so the loop goes on to the next row.
            continue;
        }
        ASSERT_TRUE(result.sheet) << result.error;
        EXPECT_EQ(result.error, "");
        const std::string warnings = AllWarnings(result);
        if (damage.warnings.empty()) {
            EXPECT_EQ(warnings, "");
        }
        for (const std::string& expected : damage.warnings)
            EXPECT_NE(warnings.find(GamePathForPlayer(expected)), std::string::npos)
                << "missing: " << expected << "\nwarnings:\n"
                << warnings;
        // Calling an empty std::function throws std::bad_function_call, hence the test first.
        if (damage.check) damage.check(*result.sheet);
    }
}

}  // namespace
}  // namespace corvantis
