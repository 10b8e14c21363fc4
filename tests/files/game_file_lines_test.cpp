/*
 * Checks how a game file is cut into lines and how the value on a line is parted from the comment
 * behind it. SplitGameFileLines gives the lines without their ends, ValueBeforeComment takes what
 * stands before an expected comment, and UnquoteValue takes the quotes off such a value.
 * FindCommentedValues looks up a whole list of comments at once. A nullopt means that the line
 * does not fit, which is not the same as an empty value.
 */
#include "game_file_lines.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using Lines = std::vector<std::string_view>;

TEST(SplitGameFileLines, SplitsAtCrLfAndAtALoneLfButNotAtALoneCr) {
    // A CR ends a line only together with an LF, so "c\rd" stays whole; the second CR LF in a row
    // makes the empty line.
    const GameFileLines file = SplitGameFileLines("a\r\nb\nc\rd\r\n\r\ne");
    EXPECT_EQ(file.lines, (Lines{"a", "b", "c\rd", "", "e"}));
    EXPECT_FALSE(file.lastLineEnded);
}

TEST(SplitGameFileLines, TellsWhetherTheLastLineWasEnded) {
    EXPECT_EQ(SplitGameFileLines("a\r\n").lines, Lines{"a"});
    EXPECT_TRUE(SplitGameFileLines("a\r\n").lastLineEnded);
    EXPECT_EQ(SplitGameFileLines("a\r\n\r\n").lines, (Lines{"a", ""}));
    // An empty text has no lines, whereas a lone CR LF is one empty line.
    EXPECT_EQ(SplitGameFileLines("").lines, Lines{});
    EXPECT_FALSE(SplitGameFileLines("").lastLineEnded);
    EXPECT_EQ(SplitGameFileLines("\r\n").lines, Lines{""});
}

TEST(ValueBeforeComment, TakesEverythingInFrontOfTheExactComment) {
    EXPECT_EQ(ValueBeforeComment("60 // Agression", " // Agression"), "60");
    // The value may hold "//" itself; only the comment at the end of the line is cut off.
    EXPECT_EQ(ValueBeforeComment("\"a // b\" // Actor Name", " // Actor Name"), "\"a // b\"");
    EXPECT_EQ(ValueBeforeComment("\"\"\t\t// ID", "\t\t// ID"), "\"\"");
    EXPECT_EQ(ValueBeforeComment(" // Health", " // Health"), "");
}

TEST(ValueBeforeComment, AcceptsARetypedCommentAndDropsTheBlanksBeforeIt) {
    // Letter case and the blanks around the slashes may differ from the expected comment, and the
    // blanks in front do not end up in the value.
    EXPECT_EQ(ValueBeforeComment("60   //agression", " // Agression"), "60");
    EXPECT_EQ(ValueBeforeComment("\"x\" // Gun Ready style - USA or Europe -",
                                 " // Gun Ready style - USA or Europe - "),
              "\"x\"");
    EXPECT_EQ(ValueBeforeComment("\"Brown\" // Hair", "\t\t\t// Hair"), "\"Brown\"");
}

TEST(ValueBeforeComment, RefusesAnotherComment) {
    EXPECT_EQ(ValueBeforeComment("60 // Leadership", " // Agression"), std::nullopt);
    EXPECT_EQ(ValueBeforeComment("60", " // Agression"), std::nullopt);
    EXPECT_EQ(ValueBeforeComment("", " // Agression"), std::nullopt);
    EXPECT_EQ(ValueBeforeComment("60 // Agression x", " // Agression"), std::nullopt);
}

TEST(UnquoteValue, TakesTheTextBetweenTheOuterQuotes) {
    EXPECT_EQ(UnquoteValue("\"John Smith\""), "John Smith");
    EXPECT_EQ(UnquoteValue("\"\""), "");
    // Only the first and the last character come off, so a quote between them stays.
    EXPECT_EQ(UnquoteValue("\"a\"b\""), "a\"b");
    // One quote cannot both open and close the value, so two characters are the least.
    EXPECT_EQ(UnquoteValue("\""), std::nullopt);
    EXPECT_EQ(UnquoteValue("John"), std::nullopt);
    EXPECT_EQ(UnquoteValue("\"John"), std::nullopt);
    EXPECT_EQ(UnquoteValue(""), std::nullopt);
}

TEST(FindCommentedValues, FindsLinesInTheirPlaceOrByTheirComment) {
    // The stray line pushes Two and Three one place down, so going by position alone would find
    // only One. Four is on no line and gives nullopt without moving the others.
    const Lines lines{"1 // One", "x // Stray", "2 // Two", "3 // Three"};
    const auto values = FindCommentedValues(lines, {" // One", " // Two", " // Three", " // Four"});
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0], "1");
    EXPECT_EQ(values[1], "2");
    EXPECT_EQ(values[2], "3");
    EXPECT_EQ(values[3], std::nullopt);
}

}  // namespace
}  // namespace corvantis
