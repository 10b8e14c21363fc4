/*
 * Checks the planning step that turns an operative's values into actions on the sheet: texts to
 * put in, arrow clicks for the portrait, moves of the skill bars, and notes for whatever had to be
 * cut. The parts are tested one by one with plain values, and the last test runs them together
 * through PlanSheetFill. These functions return a plan and no window takes part, so every expected
 * result can be worked out by hand from the limits and the current state.
 */
#include "sheet_fill.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

// The same limits as the portrait's up-down control has in the sheet's table: -500 to 500,
// starting at 0.
constexpr ControlRange kUpDown{-500, 500, 0, 1, 1};
using B = UpDownButton;

// Puts all the forward clicks before the backward ones, which is the order the plan must keep when
// it needs both. Neither count may be negative, as the cast would turn it into a huge size.
std::vector<B> Clicks(int nexts, int previouses) {
    std::vector<B> clicks(static_cast<std::size_t>(nexts), B::Next);
    clicks.insert(clicks.end(), static_cast<std::size_t>(previouses), B::Previous);
    return clicks;
}

// Skills that are not listed stay at 0, not at the usual 50. No more than kSkillCount values may
// be passed, since the copy does not check the size of the array.
std::array<int, kSkillCount> Skills(std::initializer_list<int> values) {
    std::array<int, kSkillCount> skills{};
    std::copy(values.begin(), values.end(), skills.begin());
    return skills;
}

std::array<int, kSkillCount> Fifty() {
    return Skills({50, 50, 50, 50, 50, 50, 50, 50, 50, 50});
}

TEST(SheetFill, PortraitClicksGoForwardsUntilTheUpDownLimitThenBackwards) {
    // Forwards is preferred even when backwards is shorter: 0 to 30 takes 30 clicks, not one back.
    // From portrait 4 at position 499, one click reaches portrait 5 and the limit of 500; going
    // back from 5 to 6 then takes 5 clicks to portrait 0, one more to 30 and 24 down to 6, which
    // makes 30.
    const struct {
        int picIndex;
        int position;
        int target;
        std::vector<B> clicks;
    } cases[] = {
        {0, 0, 0, {}},
        {0, 0, 3, Clicks(3, 0)},
        {29, 0, 1, Clicks(3, 0)},  // round past the last portrait
        {0, 0, 30, Clicks(30, 0)},
        {4, 500, 3, Clicks(0, 1)},  // at the upper limit: backwards only
        {4, 500, 6, Clicks(0, 29)},
        {4, 499, 6, Clicks(1, 30)},   // one step forwards, then the limit, then back
        {2, -500, 1, Clicks(30, 0)},  // at the lower limit forwards still goes
        {2, -500, 3, Clicks(1, 0)},
        {5, 0, 31, {}},  // no such portrait
        {5, 0, -1, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PortraitClicks(c.picIndex, c.position, c.target, 31, kUpDown), c.clicks)
            << c.picIndex << " at " << c.position << " to " << c.target;
    }
    EXPECT_TRUE(PortraitClicks(0, 0, 0, 0, kUpDown).empty());  // no portraits at all
}

TEST(SheetFill, SkillsGoDownFirstThenUpAndACutIsNamed) {
    // Lowering comes first because it frees points. In the third case all 840 points are spent, so
    // raising skill 7 by 50 would be stopped; taking skill 0 from 100 to 10 first frees 90. In the
    // last case 340 points are left: six raises of 50 use 300, and skill 6 gets the last 40,
    // ending at 90. Skills 7 to 9 need no move but are still named in the note.
    const struct {
        std::array<int, kSkillCount> current;
        std::array<int, kSkillCount> wanted;
        std::vector<std::pair<int, int>> moves;  // skill, position
        std::string note;
    } cases[] = {
        {Fifty(), Fifty(), {}, ""},
        {Fifty(),
         Skills({100, 10, 90, 55, 100, 10, 95, 100, 100, 100}),
         {{1, 10},
          {5, 10},
          {0, 100},
          {2, 90},
          {3, 55},
          {4, 100},
          {6, 95},
          {7, 100},
          {8, 100},
          {9, 100}},
         ""},  // 760 points: within the budget
        {Skills({100, 100, 100, 100, 100, 100, 90, 50, 50, 50}),
         Skills({10, 100, 100, 100, 100, 100, 90, 100, 50, 50}),
         {{0, 10}, {7, 100}},
         ""},
        {Fifty(),
         Skills({100, 100, 100, 100, 100, 100, 100, 100, 100, 100}),
         {{0, 100}, {1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 100}, {6, 90}},
         "The skills add up to more than the 840 points an operative has, so they were cut back "
         "in skill order: Electronics 90 instead of 100, Assault 50 instead of 100, Grenades 50 "
         "instead of 100, Stealth 50 instead of 100."},
    };
    for (const auto& c : cases) {
        const SkillFill fill = PlanSkillFill(c.current, c.wanted);
        std::vector<std::pair<int, int>> moves;
        for (const SkillMove& move : fill.moves) moves.emplace_back(move.skill, move.position);
        EXPECT_EQ(moves, c.moves);
        EXPECT_EQ(fill.note.value_or(""), c.note);
    }
}

TEST(SheetFill, SkillTextsThatAreNoNumbersStartAtFifty) {
    // The whole text must be a number that fits an int; blanks around it and a plus sign are
    // accepted. "7O" ends in a letter, so it falls back to 50 as a whole instead of giving 7.
    // Negative numbers pass through, so limiting the range is not this function's work.
    const struct {
        const char* text;
        int number;
    } cases[] = {{"70", 70}, {" 70 ", 70}, {"+70", 70}, {"-5", -5},
                 {"", 50},   {"7O", 50},   {"abc", 50}, {"99999999999", 50}};
    for (const auto& c : cases) EXPECT_EQ(SkillNumber(c.text), c.number) << c.text;
}

TEST(SheetFill, TextsLongerThanTheirFieldAreCutAndNamed) {
    const struct {
        const char* field;
        std::string text;
        std::string held;
        std::string note;
    } cases[] = {
        {"height", "5.9", "5.9", ""},
        {"height", "5.75", "5.7", "Height: only the first 3 characters fit in the field."},
        {"mid2", "A000000", "A0000",
         "Military ID (second part): only the first 5 characters fit in the field."},
        // Characters, not bytes: the accented letters are one each.
        {"year", "\u00e9\u00e9\u00e9", "\u00e9\u00e9",
         "Year of birth: only the first 2 characters fit in the field."},
        {"ComboBox1", std::string(256, 'x'), std::string(255, 'x'),
         "Nationality: only the first 255 characters fit in the field."},
        {"fname", std::string(32767, 'x'), std::string(32767, 'x'), ""},
        {"fname", std::string(32768, 'x'), std::string(32767, 'x'),
         "First name: only the first 32767 characters fit in the field."},
    };
    for (const auto& c : cases) {
        // The pointer is followed without a check, so each field named above must exist in the
        // sheet's table. Note that the messages use the control's fieldName, "Military ID (second
        // part)", and not its spoken name.
        const FittedText fitted = FitFieldText(*FindSheetControl(c.field), c.text);
        EXPECT_EQ(fitted.text, c.held) << c.field;
        EXPECT_EQ(fitted.note.value_or(""), c.note) << c.field;
    }
}

TEST(SheetFill, HistoryLineBreaksCountAsTwo) {
    const std::string note =
        "Character history: only the first 10 characters fit in the field (each line break "
        "counts as two).";
    // A line break is kept whole or dropped whole. With a limit of 10, nine letters and a break
    // would need 11, so the break goes and nine letters stay. In the row of five breaks, "a" and
    // four of them make 9, and the fifth would make 11.
    const struct {
        std::string text;
        std::string held;
        bool noted;
    } cases[] = {
        {"", "", false},
        {"abcdefghij", "abcdefghij", false},
        {"abcdefghijk", "abcdefghij", true},
        {"abcd\r\nefgh", "abcd\r\nefgh", false},  // 4 + 2 + 4
        {"abcd\r\nefghi", "abcd\r\nefgh", true},
        {"abcdefgh\r\nx", "abcdefgh\r\n", true},  // the break still fits, the x does not
        {"abcdefghi\r\n", "abcdefghi", true},     // the break does not fit
        {"a\r\n\r\n\r\n\r\n\r\n", "a\r\n\r\n\r\n\r\n", true},
        {"ab\ncd", "ab\r\ncd", true},  // a lone LF is a line break too
        {"ab\rcd", "ab\r\ncd", true},  // and a lone CR
    };
    for (const auto& c : cases) {
        const FittedText fitted = FitHistoryText(c.text, 10, "Character history");
        EXPECT_EQ(fitted.text, c.held) << c.text;
        EXPECT_EQ(fitted.note.value_or(""), c.noted ? note : "") << c.text;
    }
}

TEST(SheetFill, HistoryOfAMegabyteKeepsItsStart) {
    const std::size_t megabyte = 1024 * 1024;
    // With a limit of 500, a text of line feeds alone keeps 250 breaks, as each becomes two
    // characters. The mixed text keeps 83 whole lines and has two characters left for "li".
    const struct {
        std::string text;
        std::string held;
    } cases[] = {
        {std::string(megabyte, 'x'), std::string(500, 'x')},
        {std::string(megabyte, '\n'), [] {
             std::string breaks;
             for (int i = 0; i < 250; ++i) breaks += "\r\n";
             return breaks;
         }()},
        {[&] {
             std::string lines;
             while (lines.size() < megabyte) lines += "line\r\n";
             return lines;
         }(),
         [] {
             std::string lines;
             for (int i = 0; i < 83; ++i) lines += "line\r\n";  // 83 x 6 = 498
             return lines + "li";
         }()},
    };
    for (const auto& c : cases) {
        const FittedText fitted = FitHistoryText(c.text, 500, "Character history");
        EXPECT_EQ(fitted.text, c.held);
        EXPECT_TRUE(fitted.note.has_value());
    }
}

TEST(SheetFill, PlanFillsEveryFieldAndNotesInSheetOrder) {
    SheetValues values;
    values.firstName = "Ren\xe9";
    values.height = "5.75";
    values.birthYear = "1971";
    // 499 letters and a break make 501 characters, one over the limit of 500. The break cannot be
    // split, so it is dropped and noted.
    values.history = std::string(499, 'h') + "\r\n";
    values.skills = {"100", "100", "100", "100", "100", "100", "100", "100", "100", "100"};
    values.female = true;
    values.picIndex = 2;
    SheetState now;
    now.skills.fill(50);
    now.portraitCount = 31;
    const SheetFillPlan plan = PlanSheetFill(values, now);
    ASSERT_EQ(plan.texts.size(), 14u);
    EXPECT_EQ(plan.texts.front().objectName, "fname");
    EXPECT_EQ(plan.texts.front().text, "Ren\u00e9");
    EXPECT_EQ(plan.texts.back().objectName, "year");
    EXPECT_EQ(plan.texts.back().text, "19");
    EXPECT_TRUE(plan.female);
    EXPECT_EQ(plan.portraitClicks, Clicks(2, 0));
    EXPECT_EQ(plan.skillMoves.size(), 7u);
    // The notes follow the order of the sheet, not that of the assignments above: history, skills,
    // height, year. The portrait and the first name fit and add none.
    ASSERT_EQ(plan.notes.size(), 4u);
    EXPECT_EQ(plan.notes[0].rfind("Character history:", 0), 0u) << plan.notes[0];
    EXPECT_EQ(plan.notes[1].rfind("The skills add up", 0), 0u) << plan.notes[1];
    EXPECT_EQ(plan.notes[2].rfind("Height:", 0), 0u) << plan.notes[2];
    EXPECT_EQ(plan.notes[3].rfind("Year of birth:", 0), 0u) << plan.notes[3];
}

}  // namespace
}  // namespace corvantis
