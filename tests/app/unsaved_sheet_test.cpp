/*
 * Checks how unsaved edits are noticed and how the player is asked about them. TakeSheetSnapshot
 * gathers the field texts, skills, sex and picture number into one value. UnsavedSheet keeps the
 * snapshot last passed to MarkSaved, and Changed compares another one with it.
 */
#include "unsaved_sheet.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace corvantis {
namespace {

// A control missing from the map reads as empty, so a test lists only the fields that matter to
// it.
SheetSnapshot Snapshot(const std::map<std::string_view, std::string>& texts,
                       std::array<int, kSkillCount> skills = {}, bool female = false,
                       int picIndex = 0) {
    return TakeSheetSnapshot(
        [&](std::string_view name) {
            const auto found = texts.find(name);
            return found == texts.end() ? std::string() : found->second;
        },
        skills, female, picIndex);
}

TEST(UnsavedSheet, EveryPartOfTheSheetCounts) {
    UnsavedSheet sheet;
    const SheetSnapshot start = Snapshot({{"mid1", "RCT0000"}});
    sheet.MarkSaved(start);
    EXPECT_FALSE(sheet.Changed(start));
    std::array<int, kSkillCount> skills{};
    skills[9] = 1;
    // Each snapshot differs from the start in a single part, so a part left out of the comparison
    // makes its own row fail.
    const SheetSnapshot changed[] = {
        Snapshot({{"mid1", "RCT0001"}}),
        Snapshot({{"mid1", "RCT0000"}, {"history", "x"}}),
        Snapshot({{"mid1", "RCT0000"}, {"year", "7"}}),
        Snapshot({{"mid1", "RCT0000"}}, skills),
        Snapshot({{"mid1", "RCT0000"}}, {}, true),
        Snapshot({{"mid1", "RCT0000"}}, {}, false, 30),
    };
    for (const SheetSnapshot& now : changed) EXPECT_TRUE(sheet.Changed(now));
    // A label is no field: it is not looked at.
    EXPECT_FALSE(sheet.Changed(Snapshot({{"mid1", "RCT0000"}, {"Label1", "x"}})));
    // Once saved, the new state is the unchanged one.
    sheet.MarkSaved(changed[0]);
    EXPECT_FALSE(sheet.Changed(changed[0]));
    EXPECT_TRUE(sheet.Changed(start));
}

TEST(UnsavedSheet, TheQuestionNamesTheOperative) {
    const struct {
        const char* first;
        const char* last;
        const char* question;
    } cases[] = {
        {"Jane", "Smith", "Discard the changes to Jane Smith?"},
        {"", "Smith", "Discard the changes to Smith?"},
        {" Jane ", "", "Discard the changes to Jane?"},
        {"", "  ", "Discard the changes to the character sheet?"},
        {"Ren\xC3\xA9", "M\xC3\xBCller", "Discard the changes to Ren\xC3\xA9 M\xC3\xBCller?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiscardChangesQuestion(c.first, c.last), c.question) << c.first << c.last;
}

}  // namespace
}  // namespace corvantis
