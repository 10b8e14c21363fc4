/*
 * Drives SheetFlow, the logic behind the sheet's buttons, bars and keys, through a recording view
 * that stands in for the window. A test puts texts, positions and queued answers into the view,
 * calls the flow as the window would, and then reads what the view recorded: dialogs, warnings,
 * questions, focus and the order of steps. The flow reads the sheet back from the view and writes
 * real files into temporary folders, so many tests also check what is on disk. The tests at the
 * end check the operative's name, the reading order and the tab order without a flow.
 */
#include "sheet_flow.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "configuration_sandbox.h"
#include "create_character_report.h"
#include "game_folder_contents.h"
#include "game_folder_rule.h"
#include "measures_preview.h"
#include "path_display.h"
#include "recording_sheet_view.h"
#include "sheet_controls.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using testing::RecordingSheetView;

// Reads in binary so that line ends are compared byte for byte. A file that cannot be opened gives
// an empty string, the same as an empty file.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t CountEntries(const fs::path& folder) {
    std::error_code error;
    std::size_t count = 0;
    // Uses the overloads that report errors through a code, so a folder that does not exist counts
    // as 0 entries instead of throwing. Tests rely on this to say "nothing was written here".
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        ++count;
    return count;
}

// A sheet over a throw-away game folder, with the settings and the kept copies in folders of
// the test's own.
class SheetFlowTest : public ::testing::Test {
protected:
    // View and flow need each other: the flow takes the view by reference when it is built, and
    // the view can only be given its pointer afterwards, here in the body.
    SheetFlowTest() {
        view.flow = &flow;
        flow.SetGameFolder(game.root());
        flow.ShowStartingState();
    }

    // Puts the texts straight into the view without telling the flow, which reads them when an
    // action such as CreateCharacter needs them.
    void Name(const std::string& first, const std::string& last) {
        view.texts[std::string(kFirstNameField)] = first;
        view.texts[std::string(kLastNameField)] = last;
    }
    fs::path ActorFile(const std::string& lastName) const {
        return game.root() / "data" / "actor" / (lastName + ".act");
    }
    // The position must be set before the flow is told, as the flow is given only the skill and
    // looks up the position in the view. It may then push the bar back, so the final position can
    // differ from the one passed in.
    void MoveBar(int skill, int position) {
        view.SetSkillBarPosition(skill, position);
        flow.SkillBarMoved(skill);
    }

    // The order of the members matters. They are built from top to bottom, so the folders for
    // settings and data are in place before the flow exists, and the view comes before the flow
    // that refers to it. They are destroyed in the opposite order.
    testing::ConfigurationSandbox settings;
    testing::DataSandbox data;
    testing::TempGameFolder game;
    RecordingSheetView view;
    SheetFlow flow{view};
};

TEST_F(SheetFlowTest, StartsWithTheSheetAsTheGameExpects) {
    for (int skill = 0; skill < kSkillCount; ++skill)
        EXPECT_EQ(view.FieldText(SkillValueLabelName(skill)), "50");
    // The budget is 840 points, and ten skills at 50 use 500 of them, which leaves 340.
    EXPECT_EQ(view.FieldText(kRemainingPointsLabel), "340");
    EXPECT_EQ(view.accessibleNames[std::string(kRemainingPointsLabel)],
              "Skill Points Remaining: 340");
    EXPECT_EQ(view.portraitName, "Portrait 1 of 31");
    EXPECT_EQ(view.portraitChooserValue, "1 of 31");
    for (int skill = 0; skill < kSkillCount; ++skill)
        EXPECT_EQ(view.accessibleDescriptions[SkillBarName(skill)], "340 points left");
    EXPECT_EQ(view.gameFolderShown, GameFolderTip(game.root()));
    // Filling in the starting state must not count as a change by the player; otherwise leaving an
    // untouched sheet would ask about discarding it.
    EXPECT_FALSE(flow.SheetChanged());
}

TEST_F(SheetFlowTest, SkillBarsRunTheBudgetAndTellTheScreenReader) {
    MoveBar(0, 100);
    EXPECT_EQ(view.FieldText(SkillValueLabelName(0)), "100");
    // Raising the bar from 50 to 100 costs 50 points: 340 - 50 = 290.
    EXPECT_EQ(view.FieldText(kRemainingPointsLabel), "290");
    EXPECT_EQ(view.announcements.back(), SkillPointsAnnouncement("290", false));
    // Every bar tells the points left when it gets the focus next.
    EXPECT_EQ(view.accessibleDescriptions[SkillBarName(9)], "290 points left");
    for (int skill = 1; skill <= 5; ++skill) MoveBar(skill, 100);
    // 290 - 5 * 50 = 40 left: the seventh bar can rise by 40 only, and is pushed back.
    MoveBar(6, 100);
    EXPECT_EQ(view.SkillBarPosition(6), 90);
    EXPECT_EQ(view.FieldText(SkillValueLabelName(6)), "90");
    EXPECT_EQ(view.FieldText(kRemainingPointsLabel), "0");
    EXPECT_EQ(view.accessibleNames[std::string(kRemainingPointsLabel)],
              "Skill Points Remaining: 0");
    EXPECT_EQ(view.announcements.back(), SkillPointsAnnouncement("0", true));
    // Only the bar that was pushed back gives the limit as the reason. The others just tell the
    // count.
    EXPECT_EQ(view.accessibleDescriptions[SkillBarName(6)], "Stopped at the limit: 0 points left");
    EXPECT_EQ(view.accessibleDescriptions[SkillBarName(7)], "0 points left");
    EXPECT_TRUE(flow.SheetChanged());
    // Back down refunds the points.
    MoveBar(6, 10);
    // Going from 90 to 10 gives back 80 points, on top of the 0 that were left.
    EXPECT_EQ(view.FieldText(kRemainingPointsLabel), "80");
}

TEST_F(SheetFlowTest, PortraitKeysStepThroughTheArrows) {
    struct Case {
        std::vector<NavigationKey> keys;
        const char* portrait;
    };
    // Right, Up and PageDown step forwards; Left, Down and PageUp step back. Down and PageUp from
    // portrait 1 therefore give 31 and then 30. Up and Down go opposite ways to PageUp and
    // PageDown, so these pairs are easy to mix up.
    const Case cases[] = {
        {{NavigationKey::Right}, "Portrait 2 of 31"},
        {{NavigationKey::Up, NavigationKey::PageDown}, "Portrait 3 of 31"},
        {{NavigationKey::Left}, "Portrait 31 of 31"},  // steps wrap around the set
        {{NavigationKey::Down, NavigationKey::PageUp}, "Portrait 30 of 31"},
        {{NavigationKey::End}, "Portrait 31 of 31"},
        {{NavigationKey::Right, NavigationKey::Right, NavigationKey::Home}, "Portrait 1 of 31"},
        {{NavigationKey::Right, NavigationKey::End}, "Portrait 31 of 31"},
    };
    // Each case gets a view and a flow of its own, so the steps of one case do not carry over into
    // the next.
    for (const Case& test : cases) {
        RecordingSheetView fresh;
        SheetFlow sheet(fresh);
        fresh.flow = &sheet;
        sheet.ShowStartingState();
        for (const NavigationKey key : test.keys) EXPECT_TRUE(sheet.PortraitKey(key));
        EXPECT_EQ(fresh.portraitName, test.portrait);
        EXPECT_EQ(fresh.portraitName, PortraitAccessibleName(sheet.PicIndex(), 31));
        EXPECT_EQ(fresh.portraitChooserValue, PortraitChooserValue(sheet.PicIndex(), 31));
    }
}

TEST_F(SheetFlowTest, HomeAndEndGetThereFromTheUpDownLimitToo) {
    // The up-down control stops at its ends; the portrait is reached the other way round.
    view.upDownPosition = view.upDownRange.maximum;
    flow.PortraitKey(NavigationKey::End);
    EXPECT_EQ(flow.PicIndex(), 30);
    // From portrait 0 at the upper limit no forward click is possible, so portrait 30 is reached
    // by a single click back, around the start of the set. At the lower limit below it is the
    // other way round: one click forwards leads from 30 to 0.
    EXPECT_EQ(view.upDownPosition, view.upDownRange.maximum - 1);
    view.upDownPosition = view.upDownRange.minimum;
    flow.PortraitKey(NavigationKey::Home);
    EXPECT_EQ(flow.PicIndex(), 0);
}

TEST_F(SheetFlowTest, CreateCharacterWritesTheFilesAndConfirms) {
    Name("John", "Smith");
    flow.CreateCharacter();
    EXPECT_EQ(view.dialogs, std::vector<SheetDialog>{SheetDialog::CharacterCreated});
    EXPECT_TRUE(view.warnings.empty());
    EXPECT_TRUE(fs::exists(ActorFile("Smith")));
    EXPECT_TRUE(fs::exists(game.root() / "data/text/bios/english/Smith.bio"));
    EXPECT_TRUE(fs::exists(game.root() / "data/text/profile/english/Smith.prf"));
    // What was written is saved: leaving asks nothing.
    EXPECT_FALSE(flow.SheetChanged());
    flow.Exit();
    EXPECT_TRUE(view.questions.empty());
    // The recording view only counts the request to end the program, so the test goes on and can
    // check that it came exactly once.
    EXPECT_EQ(view.programEnded, 1);
}

TEST_F(SheetFlowTest, RefusedTextsWriteNothingAndSendThePlayerToTheField) {
    struct Case {
        const char* name;
        std::string field;
        std::string text;
        std::string focused;
    };
    // The first case refuses the history and must send the player there, although the last name is
    // good. An empty name and a name with a path separator both lead to the last name field.
    const Case cases[] = {
        {"a character the code page lacks", std::string(kHistoryField), "Born in \xe2\x98\x83.",
         std::string(kHistoryField)},
        {"an empty last name", std::string(kLastNameField), "", std::string(kLastNameField)},
        {"a last name no file can have", std::string(kLastNameField), "a/b",
         std::string(kLastNameField)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        RecordingSheetView fresh;
        SheetFlow sheet(fresh);
        sheet.SetGameFolder(game.root());
        // A good last name is set first and then, in two of the cases, replaced by the next line.
        // In the history case it stays, so the history is the only thing that can be refused.
        fresh.texts[std::string(kLastNameField)] = "Smith";
        fresh.texts[test.field] = test.text;
        sheet.CreateCharacter();
        ASSERT_EQ(fresh.warnings.size(), 1u);
        EXPECT_EQ(fresh.focused, std::vector<std::string>{test.focused});
        EXPECT_TRUE(fresh.dialogs.empty());
        EXPECT_EQ(CountEntries(game.root() / "data" / "actor"), 0u);
        // The warning comes before the focus moves, so the player is in the field to correct once
        // the message is closed.
        EXPECT_EQ(fresh.steps, (std::vector<std::string>{"warn", "focus"}));
    }
}

TEST_F(SheetFlowTest, AnExistingOperativeIsReplacedOnlyAfterReplaceAndItsFilesKeptFirst) {
    Name("John", "Smith");
    flow.CreateCharacter();
    const std::string first = ReadBytes(ActorFile("Smith"));
    // Changes the sheet so that a second file would differ from the first. Without this, equal
    // bytes could not tell "not written" from "written again with the same content".
    MoveBar(0, 90);

    // Cancel (the default, Escape's answer): nothing written, nothing kept.
    flow.CreateCharacter();
    ASSERT_EQ(view.questions.size(), 1u);
    const Question& asked = view.questions[0];
    EXPECT_EQ(asked.objectName, "replaceQuestion");
    EXPECT_EQ(asked.kind, QuestionKind::Warning);
    EXPECT_EQ(asked.defaultAnswer, kCancelAnswerIndex);
    EXPECT_EQ(asked.escapeAnswer, kCancelAnswerIndex);
    EXPECT_EQ(ReadBytes(ActorFile("Smith")), first);
    // The one dialog is from the first creation. The cancelled attempt must not confirm anything.
    EXPECT_EQ(view.dialogs.size(), 1u);
    EXPECT_FALSE(fs::exists(data.Folder() / "corvantis-character-creator" / "replaced"));

    // Replace: the files of before are kept, then the new ones written.
    view.answers = {kGoAheadAnswer};
    flow.CreateCharacter();
    EXPECT_NE(ReadBytes(ActorFile("Smith")), first);
    EXPECT_EQ(view.dialogs.size(), 2u);
    const fs::path kept = data.Folder() / "corvantis-character-creator" / "replaced";
    ASSERT_EQ(CountEntries(kept), 1u);
    // The name of the copy's folder is not assumed; the first entry is taken, whatever it is
    // called. This holds only because the line above made sure that there is exactly one.
    const fs::path copy = fs::directory_iterator(kept)->path();
    EXPECT_EQ(ReadBytes(copy / "Smith.act"), first);
}

TEST_F(SheetFlowTest, NoQuestionForANewOperativeOrANameTheFilesCannotHave) {
    // The existing file merely begins with the same letters. The question must depend on the full
    // name, not on a prefix.
    std::ofstream(ActorFile("Smithers")) << "x";
    Name("John", "Smith");
    flow.CreateCharacter();
    // Create Character refuses a device name itself; no question comes first.
    std::ofstream(ActorFile("CON")) << "x";
    Name("John", "CON");
    flow.CreateCharacter();
    EXPECT_TRUE(view.questions.empty());
    EXPECT_EQ(view.dialogs.size(), 1u);
    EXPECT_EQ(view.warnings.size(), 1u);
}

TEST_F(SheetFlowTest, AFailedCopyStopsTheReplaceWithAMessage) {
    Name("John", "Smith");
    std::ofstream(ActorFile("Smith"), std::ios::binary) << "old\r\nactor";
    const fs::path kept = data.Folder() / "corvantis-character-creator" / "replaced";
    fs::create_directories(kept.parent_path());
    // A plain file stands where the folder of kept copies belongs, so no copy can be made there.
    // Its parent has to be created first, or this file could not be written either.
    std::ofstream(kept) << "in the way";
    view.answers = {kGoAheadAnswer};
    flow.CreateCharacter();
    ASSERT_EQ(view.warnings.size(), 1u);
    EXPECT_NE(view.warnings[0].find("Nothing was replaced"), std::string::npos);
    // The player agrees to replace before the copy is tried, so the question comes first and the
    // failure after it. No dialog confirms anything.
    EXPECT_EQ(view.steps, (std::vector<std::string>{"ask", "warn"}));
    EXPECT_EQ(ReadBytes(ActorFile("Smith")), "old\r\nactor");
}

// One file that cannot be replaced: none is written, no copy is kept (none of the kept copies
// is used up), and the player is told which file and why, before anything changed.
TEST_F(SheetFlowTest, AFileThatCannotBeReplacedStopsAllBeforeACopyIsKept) {
    Name("John", "Smith");
    flow.CreateCharacter();
    const std::string first = ReadBytes(ActorFile("Smith"));
    const fs::path profile = game.root() / "data/text/profile/english/Smith.prf";
    const std::string firstProfile = ReadBytes(profile);
    // Runs the real check with one path reported as refusing changes, so the test does not depend
    // on file permissions, which differ between systems and users. The lambda holds the profile
    // path by reference, so it may be called only while this test body runs.
    flow.Services().checkFiles = [&](std::string_view lastName, const fs::path& folder) {
        SaveOptions options;
        options.refusesChange = [&](const fs::path& path) { return path == profile; };
        return CheckCharacterFiles(lastName, folder, options);
    };
    MoveBar(0, 90);
    view.answers = {kGoAheadAnswer};
    flow.CreateCharacter();
    ASSERT_EQ(view.warnings.size(), 1u);
    EXPECT_EQ(view.warnings[0].find("No file was written."), 0u) << view.warnings[0];
    EXPECT_NE(view.warnings[0].find("Smith.prf): the system refuses to change the existing file"),
              std::string::npos)
        << view.warnings[0];
    // The player is still asked whether to replace, but the last thing shown is the warning.
    EXPECT_EQ(view.steps.back(), "warn");
    EXPECT_EQ(ReadBytes(ActorFile("Smith")), first);
    EXPECT_EQ(ReadBytes(profile), firstProfile);
    EXPECT_FALSE(fs::exists(data.Folder() / "corvantis-character-creator" / "replaced"));
    // Nothing was saved, so the sheet still counts as changed and leaving it would still ask.
    EXPECT_TRUE(flow.SheetChanged());
}

// Two programs writing the same operative at once could mix its files: whichever comes second
// waits, then is told and writes nothing. The other program comes first (it holds the lock), or
// second (it tries while this one writes).
TEST_F(SheetFlowTest, AnotherProgramWritingTheOperativeKeepsItsFilesWhole) {
    using namespace std::chrono_literals;
    // Bounds the wait for the lock, so the refused attempt below ends quickly.
    flow.Services().operativeLockWait = 50ms;
    Name("John", "Smith");
    {
        // The lock is taken as "SMITH" while the sheet says "Smith": the two must meet on the same
        // lock, whatever the case of the letters. The braces around it release the lock before the
        // second half of the test.
        const OperativeLock other(game.root(), "SMITH", 0ms);
        ASSERT_TRUE(other.Held());
        flow.CreateCharacter();
    }
    ASSERT_EQ(view.warnings.size(), 1u);
    EXPECT_EQ(view.warnings[0], OperativeLockMessage("Smith", ""));
    EXPECT_FALSE(fs::exists(ActorFile("Smith")));

    // Starts as true so that the test fails if the replaced function below is never called.
    bool otherGotIt = true;
    flow.Services().createFiles = [&](const SheetValues& sheet, const fs::path& folder) {
        // Tries for the lock from inside the write, at the moment when the flow should be holding
        // it. The temporary lock lives only to the end of this statement, and the real writing
        // follows.
        otherGotIt = OperativeLock(folder, sheet.lastName, 0ms).Held();
        return CreateCharacterFiles(sheet, folder);
    };
    flow.CreateCharacter();
    EXPECT_FALSE(otherGotIt);
    EXPECT_EQ(view.dialogs, std::vector<SheetDialog>{SheetDialog::CharacterCreated});
    // The lock must be free again once the creation is over; otherwise the operative could not be
    // written a second time.
    EXPECT_TRUE(OperativeLock(game.root(), "Smith", 0ms).Held());
}

// What every window's Create Character ends with: created, or what to tell the player.
TEST_F(SheetFlowTest, WritingTheFilesTellsTheWindowWhatToShow) {
    using namespace std::chrono_literals;
    SheetValues values;
    values.lastName = "Smith";
    SheetServices services;
    // With no wait at all, the busy case at the end is answered at once.
    services.operativeLockWait = 0ms;
    const CreateCharacterOutcome created =
        WriteOperativeFiles(values, "Smith", game.root(), services);
    EXPECT_TRUE(created.created);
    EXPECT_TRUE(created.warning.empty());
    EXPECT_TRUE(fs::exists(ActorFile("Smith")));

    values.lastName = "a/b";
    const CreateCharacterOutcome refused = WriteOperativeFiles(values, "a/b", game.root(), services);
    EXPECT_FALSE(refused.created);
    // The outcome names the field to go to only when the name itself is at fault. When another
    // program holds the lock, further down, changing the name is no remedy and the focus stays
    // where it is.
    EXPECT_TRUE(refused.focusLastName);
    EXPECT_FALSE(refused.warning.empty());

    values.lastName = "Smith";
    // Taken only now, because the first write of this operative above needs the same lock. It is
    // held until the end of the test.
    const OperativeLock other(game.root(), "Smith", 0ms);
    const CreateCharacterOutcome busy = WriteOperativeFiles(values, "Smith", game.root(), services);
    EXPECT_FALSE(busy.created);
    EXPECT_FALSE(busy.focusLastName);
    EXPECT_EQ(busy.warning, OperativeLockMessage("Smith", ""));
}

TEST_F(SheetFlowTest, FilesThatCannotBeWrittenAreNamedAndNotConfirmed) {
    // Takes away the folders that the biography and the profile go into, while the actor folder
    // stays. One file that cannot be written is enough to withhold the confirmation.
    fs::remove_all(game.root() / "data" / "text");
    Name("John", "Smith");
    flow.CreateCharacter();
    ASSERT_EQ(view.warnings.size(), 1u);
    EXPECT_NE(view.warnings[0].find("Smith.bio"), std::string::npos);
    EXPECT_TRUE(view.dialogs.empty());
    EXPECT_TRUE(flow.SheetChanged());
}

TEST_F(SheetFlowTest, AnOperativeWrittenBeforeOpensIntoTheSameSheet) {
    Name("Jane", "Doe");
    view.SelectFemale(true);
    MoveBar(3, 80);
    flow.PortraitKey(NavigationKey::Right);
    view.texts[std::string(kHistoryField)] = "Line one.\r\nLine two.";
    flow.CreateCharacter();
    // Copied after the creation, so it holds the texts as the sheet shows them at the time of
    // writing. The second sheet must end up with exactly the same map, history line breaks
    // included.
    const auto written = view.texts;

    RecordingSheetView other;
    SheetFlow opened(other);
    other.flow = &opened;
    opened.SetGameFolder(game.root());
    opened.ShowStartingState();
    // Queues the answer of the file chooser, which must open in the actor folder of the current
    // game.
    other.chosenFiles = {ActorFile("Doe")};
    opened.OpenOperative();
    EXPECT_EQ(other.chooserStarts, std::vector<fs::path>{game.root() / "data" / "actor"});
    // The message after << is evaluated only when the check fails, and then there is at least one
    // warning. On success front() is not called on the empty list.
    EXPECT_TRUE(other.warnings.empty()) << other.warnings.front();
    EXPECT_EQ(other.texts, written);
    EXPECT_TRUE(other.female);
    EXPECT_EQ(opened.PicIndex(), 1);
    EXPECT_EQ(other.bars, view.bars);
    // Opening moves bars, fills texts and steps the portrait, yet the result is the state of the
    // saved files and so is not a change.
    EXPECT_FALSE(opened.SheetChanged());
}

TEST_F(SheetFlowTest, LeavingAChangedSheetAsksFirst) {
    struct Case {
        const char* name;
        std::deque<int> answers;
        bool left;
    };
    // An empty queue stands for Escape, which must do the same as the Cancel button.
    const Case cases[] = {{"Escape", {}, false},
                          {"Cancel", {kCancelAnswerIndex}, false},
                          {"Discard", {kGoAheadAnswer}, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        RecordingSheetView fresh;
        SheetFlow sheet(fresh);
        sheet.ShowStartingState();
        fresh.texts[std::string(kLastNameField)] = "Smith";
        fresh.answers = test.answers;
        EXPECT_EQ(sheet.MayClose(), test.left);
        // Each question uses up one answer, so the queue is filled anew before each of the three
        // ways out: closing, leaving and opening another operative.
        fresh.answers = test.answers;
        sheet.Exit();
        EXPECT_EQ(fresh.programEnded, test.left ? 1 : 0);
        fresh.answers = test.answers;
        // The chooser itself is cancelled, so opening ends there. What matters is whether it was
        // reached at all, which the count of its starts shows.
        fresh.chosenFiles = {std::nullopt};
        sheet.OpenOperative();
        EXPECT_EQ(fresh.chooserStarts.size(), test.left ? 1u : 0u);
        // One question for each way out, even after Discard: agreeing to close does not mark the
        // sheet as unchanged, so the next way out asks again.
        ASSERT_EQ(fresh.questions.size(), 3u);
        const Question& asked = fresh.questions[0];
        EXPECT_EQ(asked.objectName, "discardQuestion");
        EXPECT_EQ(asked.text, DiscardChangesQuestion("", "Smith"));
        EXPECT_EQ(asked.kind, QuestionKind::Warning);
        EXPECT_EQ(asked.defaultAnswer, kCancelAnswerIndex);
    }
}

TEST_F(SheetFlowTest, AnOperativeOfAnotherGameOffersToSwitchToIt) {
    Name("John", "Smith");
    testing::TempGameFolder otherGame;
    RecordingSheetView writer;
    SheetFlow other(writer);
    other.SetGameFolder(otherGame.root());
    // The writing sheet never shows its starting state, so its texts come as a whole from the
    // fixture's view, including the name set above.
    writer.texts = view.texts;
    other.CreateCharacter();
    const fs::path otherActor = otherGame.root() / "data" / "actor" / "Smith.act";
    ASSERT_TRUE(fs::exists(otherActor));

    // The refusal has to run first. Both rounds share the same settings, and agreeing stores the
    // other game's folder there, which would spoil the check that nothing is remembered after a
    // refusal.
    for (const bool switchToIt : {false, true}) {
        RecordingSheetView fresh;
        SheetFlow sheet(fresh);
        fresh.flow = &sheet;
        sheet.SetGameFolder(game.root());
        sheet.ShowStartingState();
        if (switchToIt) fresh.answers = {kGoAheadAnswer};
        sheet.OpenOperativeFile(otherActor);
        ASSERT_EQ(fresh.questions.size(), 1u);
        EXPECT_EQ(fresh.questions[0].objectName, "switchGameFolderQuestion");
        EXPECT_EQ(fresh.questions[0].kind, QuestionKind::Question);
        EXPECT_EQ(sheet.GameFolder(), switchToIt ? otherGame.root() : game.root());
        // After a refusal the operative is not opened at all: the last name stays empty rather
        // than being filled from the other game's file.
        EXPECT_EQ(fresh.FieldText(kLastNameField), switchToIt ? "Smith" : "");
        EXPECT_EQ(RememberedGameFolder(), switchToIt ? std::optional<fs::path>(otherGame.root())
                                                     : std::nullopt);
    }
}

TEST_F(SheetFlowTest, AFileThatIsNoOperativeChangesNothing) {
    // Two ways to fail: a file that exists but is no actor file, and an actor file name for which
    // no file exists. Each gives one warning and leaves the sheet as it was.
    const fs::path notes = game.root() / "notes.txt";
    std::ofstream(notes) << "x";
    flow.OpenOperativeFile(notes);
    EXPECT_EQ(view.warnings.size(), 1u);
    flow.OpenOperativeFile(ActorFile("Nobody"));
    EXPECT_EQ(view.warnings.size(), 2u);
    EXPECT_FALSE(flow.SheetChanged());
}

TEST_F(SheetFlowTest, TheGameFolderChosenIsUsedRememberedAndCheckedForItsDataFolders) {
    testing::TempFolder bare;
    // Two answers, one for each call of ChooseGameFolder below: a folder without any game data,
    // then none at all.
    view.chosenGameFolders = {bare.path(), std::nullopt};
    flow.ChooseGameFolder();
    EXPECT_EQ(view.gameFolderQuestions,
              std::vector<std::optional<fs::path>>{std::optional<fs::path>(game.root())});
    EXPECT_EQ(flow.GameFolder(), bare.path());
    EXPECT_EQ(view.gameFolderShown, GameFolderTip(bare.path()));
    // The folder is used for now, but it is not stored for the next start.
    EXPECT_EQ(RememberedGameFolder(), std::nullopt);  // it holds no data folder
    ASSERT_EQ(view.warnings.size(), 1u);
    EXPECT_NE(view.warnings[0].find("data"), std::string::npos);
    // "Not Now" keeps the folder.
    flow.ChooseGameFolder();
    EXPECT_EQ(flow.GameFolder(), bare.path());
    EXPECT_EQ(view.warnings.size(), 1u);
}

TEST_F(SheetFlowTest, StartUpAsksWhereTheGameIsBeforeOpeningTheOperativeGiven) {
    RecordingSheetView fresh;
    SheetFlow sheet(fresh);
    // The file is missing on purpose. Opening it gives a warning, and that warning is how the
    // recorded steps show that opening came after the question about the folder.
    const fs::path missing = game.root() / "data" / "actor" / "Nobody.act";
    sheet.SetGameFolder(game.root());
    StartUpPlan plan;
    plan.gameFolder = game.root();
    plan.askForGameFolder = true;
    plan.operativeFile = missing;
    sheet.AfterFirstShowing(plan);
    EXPECT_EQ(fresh.steps, (std::vector<std::string>{"where", "warn"}));
    EXPECT_EQ(fresh.gameFolderQuestions,
              std::vector<std::optional<fs::path>>{std::optional<fs::path>()});

    // A folder that is given wins, and the last argument, the folder the program was started in,
    // does not matter. With none given, below, that last folder is used for now and the player is
    // to be asked.
    const StartUpPlan given = PlanStartUp(game.root(), std::nullopt, fs::path("/nowhere"));
    EXPECT_EQ(given.gameFolder, game.root());
    EXPECT_FALSE(given.askForGameFolder);
    EXPECT_FALSE(given.gameFolderIsWorkingFolder);
    EXPECT_EQ(given.warning, "");
    testing::TempFolder empty;
    const StartUpPlan none = PlanStartUp(std::nullopt, std::nullopt, empty.path());
    EXPECT_EQ(none.gameFolder, empty.path());
    EXPECT_TRUE(none.askForGameFolder);
    EXPECT_TRUE(none.gameFolderIsWorkingFolder);
    EXPECT_EQ(none.warning, "");
}

// A game folder given on the command line that lacks data folders is warned of once the sheet
// shows, as one chosen from the menu is, before the operative given is opened.
TEST_F(SheetFlowTest, AGameFolderGivenWithoutDataFoldersIsWarnedOfAtStart) {
    testing::TempFolder bare;
    const StartUpPlan plan = PlanStartUp(bare.path(), std::nullopt, game.root());
    EXPECT_FALSE(plan.askForGameFolder);
    EXPECT_FALSE(plan.gameFolderIsWorkingFolder);
    // The expected text is built from the same list of missing folders as the plan's. The next
    // check therefore looks for one nested folder by name, in the form in which paths are shown to
    // the player.
    EXPECT_EQ(plan.warning, GivenGameFolderWarning(bare.path(), MissingDataFolders(bare.path())));
    EXPECT_NE(plan.warning.find(GamePathForPlayer("data/text/profile/english")), std::string::npos)
        << plan.warning;
    RecordingSheetView fresh;
    SheetFlow sheet(fresh);
    sheet.SetGameFolder(plan.gameFolder, plan.gameFolderIsWorkingFolder);
    sheet.AfterFirstShowing(plan);
    EXPECT_EQ(fresh.warnings, std::vector<std::string>{plan.warning});
    EXPECT_TRUE(fresh.gameFolderQuestions.empty());
}

// "Is the program running in the game's folder?" is asked only when the game folder is the one
// it was started in; a folder given or chosen was meant to be the game's.
TEST_F(SheetFlowTest, CreateCharacterAsksAboutTheWorkingFolderOnlyWhenItIsTheGameFolder) {
    testing::TempFolder bare;
    // Both rounds get the same warning about the missing data folder. Only the hint about where
    // the program runs depends on the flag that came with SetGameFolder.
    for (const bool isWorkingFolder : {true, false}) {
        SCOPED_TRACE(isWorkingFolder);
        RecordingSheetView fresh;
        SheetFlow sheet(fresh);
        fresh.flow = &sheet;
        sheet.SetGameFolder(bare.path(), isWorkingFolder);
        sheet.ShowStartingState();
        fresh.texts[std::string(kLastNameField)] = "Smith";
        sheet.CreateCharacter();
        ASSERT_EQ(fresh.warnings.size(), 1u);
        EXPECT_NE(fresh.warnings[0].find("the folder data does not exist"), std::string::npos)
            << fresh.warnings[0];
        // Compares "the hint is there" with the flag, so one line checks both that it appears and
        // that it stays away.
        EXPECT_EQ(fresh.warnings[0].find("is the program running in the game's folder?") !=
                      std::string::npos,
                  isWorkingFolder)
            << fresh.warnings[0];
    }
}

TEST_F(SheetFlowTest, HeightAndWeightShowWhatTheProfileWillHold) {
    view.texts[std::string(kHeightField)] = "6";
    view.texts[std::string(kWeightField)] = "180";
    // Texts placed in the view raise no event, so the flow has to be told that the measures
    // changed before the preview follows.
    flow.MeasuresChanged();
    EXPECT_EQ(view.FieldText(kMeasuresPreviewLabel), MeasuresPreview("6", "180"));
}

TEST(OperativeName, TrimsBlanksAndTabsAsTheFilesReadersDo) {
    struct Case {
        const char* first;
        const char* last;
        const char* name;
    };
    // Trimming works on the ends of the joined name, not on each part: the tab after "John" stays
    // in the second case because it has come to stand in the middle. Joining puts a blank between
    // the names, which is trimmed away when one of them is empty. A line feed is not trimmed.
    const Case cases[] = {{"John", "Smith", "John Smith"}, {" John\t", "Smith ", "John\t Smith"},
                          {"", "Smith", "Smith"},          {"John", "", "John"},
                          {" \t", "\t", ""},               {"\nJohn", "", "\nJohn"}};
    for (const Case& test : cases) EXPECT_EQ(OperativeName(test.first, test.last), test.name);
}

TEST(SheetReadingOrder, HoldsEveryControlOnceEachAfterItsHeadingInTabOrder) {
    const std::vector<SheetControl>& table = SheetControls();
    const std::vector<std::size_t> order = SheetReadingOrder();
    // The order is a list of indexes into the table. Sorted, it must equal 0, 1, 2 and so on up to
    // the last index, which shows that none is missing or listed twice.
    std::vector<std::size_t> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::size_t> all(table.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    EXPECT_EQ(sorted, all);
    std::vector<std::string> tabbed;
    for (std::size_t place = 0; place < order.size(); ++place) {
        const SheetControl& control = table[order[place]];
        if (control.tabPlace >= 0) tabbed.push_back(control.objectName);
        if (!control.heading.empty()) {
            // Places are unsigned, so place - 1 at 0 would wrap around to a huge index. This stops
            // the test before that can happen.
            ASSERT_GT(place, 0u);
            // The heading must come directly before its control, not just somewhere earlier. One
            // label can therefore be the heading of only one control.
            EXPECT_EQ(table[order[place - 1]].objectName, control.heading) << control.objectName;
        }
    }
    // Leaving out the controls that Tab does not reach must give exactly the tab order, so reading
    // and tabbing never go against each other.
    EXPECT_EQ(tabbed, SheetTabOrder());
}

TEST(SheetTabOrder, FollowsTheTabPlacesWithTheSexPairTogether) {
    const std::vector<std::string> order = SheetTabOrder();
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), kFirstFocus);
    const auto male = std::find(order.begin(), order.end(), kMaleButton);
    ASSERT_NE(male, order.end());
    // The male button must not be the last entry, as the next line reads the one after it. Both
    // buttons share one tab place, so their order within the pair has to be checked on its own.
    ASSERT_NE(male + 1, order.end());
    EXPECT_EQ(*(male + 1), kFemaleButton);
    EXPECT_EQ(order.back(), kCreateButton);
}

}  // namespace
}  // namespace corvantis
