/*
 * Runs CreateCharacterFiles and CheckCharacterFiles on real files in throw-away folders and
 * compares the reported result with what is then on disk. A bad last name ends in a refusal text
 * and no file outcomes; otherwise creating gives three outcomes, in the order actor, biography,
 * profile, each with a path, a written flag and a reason. An existing file or link that cannot be
 * replaced holds back all three, while a missing folder costs only the files that belong in it.
 * Links and differences in case are tested outside Windows, very long paths on Windows.
 */
#include "create_character.h"
#include "last_name_check.h"

#include <gtest/gtest.h>

#include "create_character_problems.h"
#include "immutable_file.h"
#include "native_names.h"
#include "read_character.h"
#include "temp_game_folder.h"
#include "worked_example.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using testing::DescribeProblems;
using testing::ListFiles;
using testing::ReadBytes;
using testing::TempFolder;
using testing::TempGameFolder;
using testing::WorkedSheet;
using testing::WriteBytes;

// Relative paths with forward slashes, the form ListFiles returns, and in its sorted order, so a
// test can compare a listing with {kActor, kBio, kProfile} directly. A changed path that sorts
// differently would break those comparisons.
const char* const kActor = "data/actor/Smith.act";
const char* const kBio = "data/text/bios/english/Smith.bio";
const char* const kProfile = "data/text/profile/english/Smith.prf";

TEST(CreateCharacterFiles, WritesTheThreeFilesInOrder) {
    TempGameFolder game;
    const CreateCharacterResult result = CreateCharacterFiles(WorkedSheet(), game.root());
    ASSERT_TRUE(result.AllWritten()) << DescribeProblems(result, game.root());
    // An ASSERT, because the lines below index the vector and must not run if it is shorter.
    ASSERT_EQ(result.files.size(), 3u);
    EXPECT_EQ(result.files[0].file, GameFile::Actor);
    EXPECT_EQ(result.files[0].path, game.root() / kActor);
    EXPECT_EQ(result.files[1].file, GameFile::Biography);
    EXPECT_EQ(result.files[1].path, game.root() / kBio);
    EXPECT_EQ(result.files[2].file, GameFile::Profile);
    EXPECT_EQ(result.files[2].path, game.root() / kProfile);
    // The British example has 1000 bytes; "American.bmp" is one longer than "British.bmp" and
    // "USA" three shorter than "Europe", which gives 998.
    EXPECT_EQ(ReadBytes(game.root() / kActor).size(), 998u);  // the worked example, American
    EXPECT_EQ(ReadBytes(game.root() / kBio),
              "Smith, John\r\n\r\nBorn in Ohio.\r\nJoined in 1990.\r\n");
    const std::string profile = ReadBytes(game.root() / kProfile);
    EXPECT_EQ(profile.size(), 195u);
    // The sheet's height of 6 and weight of 180 reach the profile in metric form. Searching for
    // both in one piece also proves that the weight line follows the height line directly.
    EXPECT_NE(profile.find("\"183 cm\"\t\t// Height\r\n\"81 kg\""), std::string::npos);
    EXPECT_EQ(DescribeProblems(result, game.root()), "");
}

TEST(CreateCharacterFiles, RefusesTheStartingSheetWithoutALastName) {
    TempGameFolder game;
    // A last name of spaces alone counts as empty. Both rounds can share one folder because a
    // refusal leaves nothing in it.
    for (const char* lastName : {"", "  "}) {
        SheetValues sheet;
        sheet.lastName = lastName;
        const CreateCharacterResult result = CreateCharacterFiles(sheet, game.root());
        EXPECT_EQ(result.refusal, kEmptyLastNameRefusal);
        EXPECT_TRUE(result.files.empty());
        EXPECT_EQ(DescribeProblems(result, game.root()), kEmptyLastNameRefusal);
        EXPECT_TRUE(ListFiles(game.root()).empty());
    }
}

TEST(CreateCharacterFiles, WritesTheStartingSheetOnceItHasALastName) {
    TempGameFolder game;
    SheetValues sheet;
    sheet.lastName = "X";
    ASSERT_TRUE(CreateCharacterFiles(sheet, game.root()).AllWritten());
    // The starting sheet without a last name makes 989 bytes; the X appears in the actor name, the
    // .bio name and the .prf name, so 989 + 3 = 992.
    EXPECT_EQ(ReadBytes(game.root() / "data/actor/X.act").size(), 992u);
    EXPECT_EQ(ReadBytes(game.root() / "data/text/bios/english/X.bio"), "X, \r\n\r\n\r\n");
    EXPECT_EQ(ReadBytes(game.root() / "data/text/profile/english/X.prf").size(), 161u);
}

TEST(CreateCharacterFiles, GivesByteIdenticalFilesOnASecondRun) {
    TempGameFolder game;
    ASSERT_TRUE(CreateCharacterFiles(WorkedSheet(), game.root()).AllWritten());
    const std::string actor = ReadBytes(game.root() / kActor);
    const std::string bio = ReadBytes(game.root() / kBio);
    const std::string profile = ReadBytes(game.root() / kProfile);
    ASSERT_TRUE(CreateCharacterFiles(WorkedSheet(), game.root()).AllWritten());
    EXPECT_EQ(ReadBytes(game.root() / kActor), actor);
    EXPECT_EQ(ReadBytes(game.root() / kBio), bio);
    EXPECT_EQ(ReadBytes(game.root() / kProfile), profile);
    // The listing covers the whole tree, so a helper file left over from replacing the first set
    // would show up here.
    EXPECT_EQ(ListFiles(game.root()), (std::vector<std::string>{kActor, kBio, kProfile}));
}

TEST(CreateCharacterFiles, WritesTheOtherFilesWhenAFolderIsMissing) {
    TempGameFolder game;
    // This takes the english folder below it away too. The reason must name the topmost folder
    // that is missing, data/text/bios, not the one the file would go into.
    fs::remove_all(game.root() / "data/text/bios");
    const CreateCharacterResult result = CreateCharacterFiles(WorkedSheet(), game.root());
    EXPECT_FALSE(result.AllWritten());
    ASSERT_EQ(result.files.size(), 3u);
    EXPECT_TRUE(result.files[0].written);
    EXPECT_FALSE(result.files[1].written);
    EXPECT_NE(result.files[1].reason.find(GamePathForPlayer("data/text/bios") + " does not exist"),
              std::string::npos)
        << result.files[1].reason;
    EXPECT_TRUE(result.files[2].written);
    EXPECT_EQ(ListFiles(game.root()), (std::vector<std::string>{kActor, kProfile}));
    EXPECT_NE(DescribeProblems(result, game.root())
                  .find("The biography " + GamePathForPlayer(kBio) + " was not written"),
              std::string::npos);
}

// A read-only file is left as it was and reported; the others are not written either, so that
// no new file stands beside an old one.
TEST(CreateCharacterFiles, LeavesAReadOnlyFileAndReportsIt) {
    TempGameFolder game;
    WriteBytes(game.root() / kActor, "old actor");
    // Without a perm_options argument the permissions are replaced, not added to, so the owner
    // loses the right to write. TempFolder's destructor gives it back before it deletes the
    // folder.
    fs::permissions(game.root() / kActor, fs::perms::owner_read);
    const CreateCharacterResult result = CreateCharacterFiles(WorkedSheet(), game.root());
    EXPECT_FALSE(result.files[0].written);
    EXPECT_NE(result.files[0].reason.find("read-only"), std::string::npos);
    EXPECT_EQ(ReadBytes(game.root() / kActor), "old actor");
    EXPECT_FALSE(result.files[1].written);
    EXPECT_FALSE(result.files[2].written);
    // Neither a new biography or profile nor a helper file may stand beside the old actor file.
    EXPECT_EQ(ListFiles(game.root()), std::vector<std::string>{kActor});
}

// An operative's files are replaced together or not at all: whichever existing file cannot be
// replaced, none is written, and the player is told which file and why.
TEST(CreateCharacterFiles, WritesNoneWhenOneFileCannotBeReplaced) {
    const char* const files[] = {kActor, kBio, kProfile};
    // Each round makes a different one of the three files the obstacle, in a fresh folder. The
    // last round matters most: the profile comes last in the order, yet the actor file and the
    // biography must still be untouched.
    for (std::size_t refused = 0; refused < 3; ++refused) {
        SCOPED_TRACE(files[refused]);
        TempGameFolder game;
        for (const char* file : files) WriteBytes(game.root() / file, "old");
        SaveOptions options;
        // Takes the place of the system's answer, so the case runs without special rights or file
        // attributes. It answers true for one path and lets the other two pass.
        options.refusesChange = [&](const fs::path& path) {
            return path == game.root() / files[refused];
        };
        const CreateCharacterResult result =
            CreateCharacterFiles(WorkedSheet(), game.root(), options);
        ASSERT_EQ(result.files.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_FALSE(result.files[i].written);
            // With `refused` at 1, the biography's reason says that the system refuses to change
            // it, while the actor file and the profile say that they were held back.
            EXPECT_NE(result.files[i].reason.find(i == refused ? "refuses to change" : "held back"),
                      std::string::npos)
                << result.files[i].reason;
            EXPECT_EQ(ReadBytes(game.root() / files[i]), "old");
        }
        EXPECT_EQ(ListFiles(game.root()), (std::vector<std::string>{kActor, kBio, kProfile}));
        // The check made beforehand has to agree with the save: given the same options it lists
        // all three files, where a clear way gives an empty list.
        EXPECT_EQ(CheckCharacterFiles("Smith", game.root(), options).files.size(), 3u);
    }
}

TEST(CreateCharacterFiles, WritesNoneWhenAnImmutableFileIsInTheWay) {
    TempGameFolder game;
    for (const char* file : {kActor, kBio, kProfile}) WriteBytes(game.root() / file, "old");
    // Locals are destroyed in reverse order, so this object goes before `game`, whose destructor
    // has to delete the file.
    const testing::ImmutableFile immutable(game.root() / kBio);
    // Making a file immutable can need rights or a file system that the machine lacks; the test is
    // then skipped, not failed.
    if (!immutable.Held()) GTEST_SKIP() << "no immutable files here";
    const CreateCharacterResult result = CreateCharacterFiles(WorkedSheet(), game.root());
    EXPECT_NE(DescribeProblems(result, game.root())
                  .find("The biography " + GamePathForPlayer(kBio) +
                        " was not written: the system refuses "
                        "to change the existing file"),
              std::string::npos)
        << DescribeProblems(result, game.root());
    for (const char* file : {kActor, kBio, kProfile}) EXPECT_EQ(ReadBytes(game.root() / file), "old");
}

TEST(CheckCharacterFiles, FindsNothingInTheWayOfANewOperativeAndChangesNothing) {
    TempGameFolder game;
    // Unlike a save, which reports three outcomes even when all goes well, a check that finds no
    // obstacle returns an empty list.
    const CreateCharacterResult check = CheckCharacterFiles("Smith", game.root());
    EXPECT_TRUE(check.refusal.empty());
    EXPECT_TRUE(check.files.empty());
    EXPECT_TRUE(ListFiles(game.root()).empty());
    // The check also tests the last name itself, so a name with a path separator is refused here
    // before a save is tried.
    EXPECT_FALSE(CheckCharacterFiles("a/b", game.root()).refusal.empty());
    // A missing folder shows when the files are written, as before.
    fs::remove_all(game.root() / "data/text/bios");
    EXPECT_TRUE(CheckCharacterFiles("Smith", game.root()).files.empty());
}

TEST(CreateCharacterFiles, KeepsOldFilesWhenTheDiskRefusesMidFile) {
    TempGameFolder game;
    for (const char* file : {kActor, kBio, kProfile}) WriteBytes(game.root() / file, "old");
    // All three new files are longer than 40 bytes (998, 47 and 195), so a write that stops there
    // stops inside whichever file it is working on.
    const CreateCharacterResult result =
        CreateCharacterFiles(WorkedSheet(), game.root(), SaveOptions{40u});
    for (const FileOutcome& f : result.files) EXPECT_FALSE(f.written);
    for (const char* file : {kActor, kBio, kProfile})
        EXPECT_EQ(ReadBytes(game.root() / file), "old");
    // No half-written file may stay behind under another name either.
    EXPECT_EQ(ListFiles(game.root()), (std::vector<std::string>{kActor, kBio, kProfile}));
}

TEST(CreateCharacterFiles, RefusesABadLastNameBeforeWritingAnything) {
    // The names cover separators, a wildcard, the parent folder, a control character, a name of 30
    // characters and the device names Windows reserves. Those count in either case, with an
    // extension or a space before it, and "com" with byte 0xB9, a superscript one, is among them.
    for (const char* name : {"a\\b", "Who?", "..", "CON", "lpt1.txt", "NUL .txt", "com\xb9",
                             "CONIN$", "a\tb", "123456789012345678901234567890"}) {
        // A fresh folder for each name, so that a stray file is blamed on the name that caused it.
        TempGameFolder game;
        // The rest of the sheet is complete, which leaves the last name as the only possible
        // ground for the refusal.
        SheetValues sheet = WorkedSheet();
        sheet.lastName = name;
        const CreateCharacterResult result = CreateCharacterFiles(sheet, game.root());
        EXPECT_FALSE(result.refusal.empty()) << name;
        EXPECT_TRUE(result.files.empty()) << name;
        EXPECT_FALSE(result.AllWritten());
        EXPECT_EQ(DescribeProblems(result, game.root()), result.refusal);
        EXPECT_TRUE(ListFiles(game.root()).empty()) << name;
    }
}

TEST(CreateCharacterFiles, NamesFilesAfterTheDecodedLastName) {
    TempGameFolder game;
    SheetValues sheet = WorkedSheet();
    sheet.lastName = "M\xfcller";  // Windows-1252 u-umlaut
    ASSERT_TRUE(CreateCharacterFiles(sheet, game.root()).AllWritten());
    // On disk the name is made of decoded characters, while the text inside the actor file keeps
    // the single byte 0xFC. The hex escape ends at the l only because l is no hex digit; a letter
    // from a to f there would be read as part of it.
    const std::string actor = ReadBytes(game.root() / "data/actor" / NativeName("M\xfcller.act"));
    EXPECT_NE(actor.find("\"M\xfcller.bio\" // Background text file"), std::string::npos);
}

#ifndef _WIN32

// Folders and files are matched without regard to case, and an existing name keeps its spelling:
// the content of smith.act is replaced with no Smith.act beside it, while the two new files take
// their spelling from the sheet.
TEST(CreateCharacterFiles, ReplacesFilesWhoseNamesDifferOnlyInCase) {
    TempFolder dir;
    const fs::path root = dir.path();
    for (const char* folder : {"Data/Actor", "Data/Text/Bios/English", "Data/Text/profile/ENGLISH"})
        fs::create_directories(root / folder);
    WriteBytes(root / "Data/Actor/smith.act", "old");
    const CreateCharacterResult result = CreateCharacterFiles(WorkedSheet(), root);
    ASSERT_TRUE(result.AllWritten()) << DescribeProblems(result, root);
    EXPECT_EQ(ListFiles(root),
              (std::vector<std::string>{"Data/Actor/smith.act", "Data/Text/Bios/English/Smith.bio",
                                        "Data/Text/profile/ENGLISH/Smith.prf"}));
    EXPECT_EQ(ReadBytes(root / "Data/Actor/smith.act").size(), 998u);
}

TEST(CreateCharacterFiles, WritesIntoTheWorkingDirectoryForAnEmptyGameFolder) {
    TempFolder dir;
    const fs::path root = dir.path();
    fs::create_directories(root / "DATA/Actor");
    const fs::path previous = fs::current_path();
    // The working directory belongs to the whole process. Both the save and the description of its
    // problems run before it is set back, because their paths are relative to it.
    fs::current_path(root);
    const CreateCharacterResult result = CreateCharacterFiles(WorkedSheet(), {});
    const std::string problems = DescribeProblems(result, {});
    // Set back before the first ASSERT, which would leave the function at once and let later tests
    // run in a folder that is about to be deleted.
    fs::current_path(previous);
    ASSERT_EQ(result.files.size(), 3u);
    EXPECT_TRUE(result.files[0].written);
    // The path stays relative and takes the spelling found on disk, DATA/Actor. The actor file is
    // written although the other two fail, since a missing folder does not hold the rest back.
    EXPECT_EQ(result.files[0].path, "DATA/Actor/Smith.act");
    EXPECT_EQ(problems,
              "The biography DATA/text/bios/english/Smith.bio was not written: the folder "
              "DATA/text does not exist.\n"
              "The profile DATA/text/profile/english/Smith.prf was not written: the folder "
              "DATA/text does not exist.");
}

// A link where a file goes is reported and left alone; the other files are not written either.
TEST(CreateCharacterFiles, ReportsALinkInAFilesPlaceAndWritesNone) {
    TempGameFolder game;
    TempFolder outside;
    // The two links test different dangers: one leads to a real file that could be overwritten,
    // the other to a name that does not exist and would be created by writing through the link.
    WriteBytes(outside.path() / ".bashrc", "the user's own file");
    fs::create_symlink(outside.path() / ".bashrc", game.root() / kActor);
    fs::create_symlink(outside.path() / "nowhere", game.root() / kProfile);
    const CreateCharacterResult result = CreateCharacterFiles(WorkedSheet(), game.root());
    ASSERT_EQ(result.files.size(), 3u);
    EXPECT_FALSE(result.files[0].written);
    EXPECT_FALSE(result.files[1].written);
    EXPECT_FALSE(result.files[2].written);
    EXPECT_FALSE(fs::exists(game.root() / kBio));
    EXPECT_EQ(ReadBytes(outside.path() / ".bashrc"), "the user's own file");
    EXPECT_FALSE(fs::exists(outside.path() / "nowhere"));
    EXPECT_TRUE(fs::is_symlink(game.root() / kActor));
    // Each linked file gets its own reason; the biography, which has no obstacle itself, names the
    // actor file, the first of the two that cannot be written.
    EXPECT_EQ(DescribeProblems(result, game.root()),
              "The actor file data/actor/Smith.act was not written: it is a link; it was not "
              "replaced.\n"
              "The biography data/text/bios/english/Smith.bio was not written: held back, because "
              "the actor file cannot be written; an operative's files are replaced together or "
              "not at all.\n"
              "The profile data/text/profile/english/Smith.prf was not written: it is a link; it "
              "was not replaced.");
}

TEST(CreateCharacterFiles, WritesThroughALinkedDataFolder) {
    TempGameFolder installed;
    TempFolder game;
    // A link in place of a folder is followed, unlike a link in place of one of the files.
    fs::create_directory_symlink(installed.root() / "data", game.path() / "data");
    const CreateCharacterResult result = CreateCharacterFiles(WorkedSheet(), game.path());
    ASSERT_TRUE(result.AllWritten()) << DescribeProblems(result, game.path());
    EXPECT_EQ(ReadBytes(installed.root() / kActor).size(), 998u);
    // The listing starts from the link's target, because the directory iterator does not enter
    // linked folders by default; from game.path() it would show only "data".
    EXPECT_EQ(ListFiles(installed.root()), (std::vector<std::string>{kActor, kBio, kProfile}));
}

#else

TEST(CreateCharacterFiles, WritesIntoTheWorkingDirectoryForAnEmptyGameFolder) {
    TempFolder dir;
    const fs::path root = dir.path();
    fs::create_directories(root / "DATA/Actor");
    const fs::path previous = fs::current_path();
    fs::current_path(root);
    const CreateCharacterResult result = CreateCharacterFiles(WorkedSheet(), {});
    const std::string problems = DescribeProblems(result, {});
    // Set back before the asserts, and before TempFolder's destructor runs, as Windows does not
    // delete a folder that is a process's working directory.
    fs::current_path(previous);
    ASSERT_EQ(result.files.size(), 3u);
    EXPECT_TRUE(result.files[0].written);
    EXPECT_EQ(ReadBytes(root / "DATA/Actor/Smith.act").size(), 998u);
    // The messages use backslashes here, and the folder appears as "data", not in the DATA
    // spelling found on disk.
    EXPECT_EQ(problems,
              "The biography data\\text\\bios\\english\\Smith.bio was not written: the folder "
              "data\\text does not exist.\n"
              "The profile data\\text\\profile\\english\\Smith.prf was not written: the folder "
              "data\\text does not exist.");
}

// A game installed deep in a player's folders: the paths pass the 260 characters Windows once
// allowed, and the files are written, found and read back all the same.
TEST(CreateCharacterFiles, WritesAndReadsUnderAGameFolderDeeperThan260Characters) {
    TempFolder base;
    std::wstring deep = L"\\\\?\\" + fs::absolute(base.path()).lexically_normal().make_preferred().wstring();
    // The same folder without the prefix. This is the path handed to the functions under test, so
    // they have to cope with its length themselves.
    fs::path game = base.path();
    // Each round adds 41 characters, a separator and 40 letters, to both paths, which must stay in
    // step. The loop ends at 270 or more, so the game folder itself is already past 260.
    while (game.native().size() < 270) {
        game /= std::wstring(40, L'g');
        deep += L"\\" + std::wstring(40, L'g');
        ASSERT_TRUE(::CreateDirectoryW(deep.c_str(), nullptr));
    }
    // CreateDirectoryW makes one level at a time, so a parent has to come before its children in
    // this list.
    for (const wchar_t* folder : {L"\\data", L"\\data\\actor", L"\\data\\text", L"\\data\\text\\bios",
                                  L"\\data\\text\\bios\\english", L"\\data\\text\\profile",
                                  L"\\data\\text\\profile\\english"})
        ASSERT_TRUE(::CreateDirectoryW((deep + folder).c_str(), nullptr));
    const CreateCharacterResult result = CreateCharacterFiles(WorkedSheet(), game);
    EXPECT_TRUE(result.AllWritten()) << DescribeProblems(result, game);
    const ReadCharacterResult read = ReadCharacterFiles(game, "Smith");
    EXPECT_EQ(read.error, "");
    ASSERT_TRUE(read.sheet.has_value());
    EXPECT_EQ(read.sheet->firstName, WorkedSheet().firstName);
    // Written again over the files that are there now.
    EXPECT_TRUE(CreateCharacterFiles(WorkedSheet(), game).AllWritten());
}

#endif

}  // namespace
}  // namespace corvantis
