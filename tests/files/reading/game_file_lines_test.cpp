/*
 * Covers the steps that turn a commented text file into values: splitting the bytes into lines,
 * taking the value in front of a known comment, removing its quotes, and finding the values for a
 * whole list of comments. FindCommentedValues is also compared with a plain search that uses
 * ValueBeforeComment line by line. A missing value is std::nullopt, which is kept apart from a
 * value that is present but empty.
 */
#include "game_file_lines.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using Lines = std::vector<std::string_view>;

TEST(SplitGameFileLines, SplitsAtCrLfAndAtALoneLfButNotAtALoneCr) {
    const GameFileLines file = SplitGameFileLines("a\r\nb\nc\rd\r\n\r\ne");
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into more macro arguments.
    EXPECT_EQ(file.lines, (Lines{"a", "b", "c\rd", "", "e"}));
    EXPECT_FALSE(file.lastLineEnded);
}

TEST(SplitGameFileLines, TellsWhetherTheLastLineWasEnded) {
    EXPECT_EQ(SplitGameFileLines("a\r\n").lines, Lines{"a"});
    EXPECT_TRUE(SplitGameFileLines("a\r\n").lastLineEnded);
    // Each line end closes one line and nothing after the last end counts as a line, so two ends
    // give two lines, not three.
    EXPECT_EQ(SplitGameFileLines("a\r\n\r\n").lines, (Lines{"a", ""}));
    EXPECT_EQ(SplitGameFileLines("").lines, Lines{});
    EXPECT_FALSE(SplitGameFileLines("").lastLineEnded);
    EXPECT_EQ(SplitGameFileLines("\r\n").lines, Lines{""});
}

TEST(ValueBeforeComment, TakesEverythingInFrontOfTheExactComment) {
    EXPECT_EQ(ValueBeforeComment("60 // Agression", " // Agression"), "60");
    // The value itself may hold two slashes; what is cut off is the expected comment at the end of
    // the line.
    EXPECT_EQ(ValueBeforeComment("\"a // b\" // Actor Name", " // Actor Name"), "\"a // b\"");
    EXPECT_EQ(ValueBeforeComment("\"\"\t\t// ID", "\t\t// ID"), "\"\"");
    EXPECT_EQ(ValueBeforeComment(" // Health", " // Health"), "");
}

TEST(ValueBeforeComment, AcceptsARetypedCommentAndDropsTheBlanksBeforeIt) {
    EXPECT_EQ(ValueBeforeComment("60   //agression", " // Agression"), "60");
    // The expected comment ends in a blank that the line lacks, as happens when an editor strips
    // trailing blanks.
    EXPECT_EQ(ValueBeforeComment("\"x\" // Gun Ready style - USA or Europe -",
                                 " // Gun Ready style - USA or Europe - "),
              "\"x\"");
    EXPECT_EQ(ValueBeforeComment("\"Brown\" // Hair", "\t\t\t// Hair"), "\"Brown\"");
}

TEST(ValueBeforeComment, RefusesAnotherComment) {
    EXPECT_EQ(ValueBeforeComment("60 // Leadership", " // Agression"), std::nullopt);
    EXPECT_EQ(ValueBeforeComment("60", " // Agression"), std::nullopt);
    EXPECT_EQ(ValueBeforeComment("", " // Agression"), std::nullopt);
    // Text after the comment makes it another comment, even though it starts with the expected
    // words.
    EXPECT_EQ(ValueBeforeComment("60 // Agression x", " // Agression"), std::nullopt);
}

TEST(UnquoteValue, TakesTheTextBetweenTheOuterQuotes) {
    EXPECT_EQ(UnquoteValue("\"John Smith\""), "John Smith");
    EXPECT_EQ(UnquoteValue("\"\""), "");
    EXPECT_EQ(UnquoteValue("\"a\"b\""), "a\"b");
    // One quote cannot serve as both the opening and the closing one.
    EXPECT_EQ(UnquoteValue("\""), std::nullopt);
    EXPECT_EQ(UnquoteValue("John"), std::nullopt);
    EXPECT_EQ(UnquoteValue("\"John"), std::nullopt);
    EXPECT_EQ(UnquoteValue(""), std::nullopt);
}

TEST(FindCommentedValues, FindsLinesInTheirPlaceOrByTheirComment) {
    // "Stray" pushes the later lines down by one: " // Two" is not on its own line, index 1, and
    // is found by the search at index 2.
    const Lines lines{"1 // One", "x // Stray", "2 // Two", "3 // Three"};
    const auto values = FindCommentedValues(lines, {" // One", " // Two", " // Three", " // Four"});
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0], "1");
    EXPECT_EQ(values[1], "2");
    EXPECT_EQ(values[2], "3");
    EXPECT_EQ(values[3], std::nullopt);
}

// The search by comment finds, for each comment whose own line does not carry it, the first line
// that does: the same line a search of every line in order finds.
TEST(FindCommentedValues, TakesTheFirstLineThatCarriesAMovedComment) {
    // The slow reference: for each comment it tries the line with the same index, then all lines
    // from the top.
    const auto inOrder = [](const Lines& lines, const Lines& comments) {
        std::vector<std::optional<std::string_view>> values(comments.size());
        for (std::size_t i = 0; i < comments.size(); ++i) {
            if (i < lines.size()) values[i] = ValueBeforeComment(lines[i], comments[i]);
            // The test of values[i] skips the search when the comment's own line matched, and ends
            // it at the first match.
            for (std::size_t j = 0; !values[i] && j < lines.size(); ++j)
                values[i] = ValueBeforeComment(lines[j], comments[i]);
        }
        return values;
    };
    // " // One" appears twice, so two entries may take the same line. In the third case both get
    // "d": index 0 does not match and index 5 lies past the end.
    const Lines comments{" // One", " // Two Words", "\t\t// Hair", "no comment", " ///x", " // One"};
    const Lines cases[] = {
        {},
        {"", "", ""},
        {"a", "b // two words", "c // TWO  WORDS", "\"Brown\" //Hair", "d // One"},
        {"// One", "1 // One", "2 // One // One", "3 //Two//Two Words", "x no comment"},
        {"y // one", "z ///x", "w //x", "v no comment", "u //   one  "},
        {"1 // One", "2 // Two Words", "\"B\"\t\t// Hair", "no comment", "q ///x", "r // One"},
        {"// Two Words // Hair", "k // Hair // Two Words", "m\t//\tHAIR", "//", "/ /One"},
    };
    for (const Lines& lines : cases) {
        const auto expected = inOrder(lines, comments);
        EXPECT_EQ(FindCommentedValues(lines, comments), expected);
    }
}

}  // namespace
}  // namespace corvantis
