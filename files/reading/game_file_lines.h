#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace corvantis {

// A game file cut into lines. The game's files end lines with CR LF; a lone LF, as an editor on
// another system may leave, ends a line too. A CR that is not followed by LF stays in its line.
struct GameFileLines {
    std::vector<std::string_view> lines;  // views into the bytes that were split
    bool lastLineEnded = false;           // the bytes end with a line end
};

GameFileLines SplitGameFileLines(std::string_view bytes);

// The value part of a line that the game writes as a value followed by a fixed comment
// ("60 // Agression", "\"Brown\"\t\t\t// Hair"). A line that ends with `comment` exactly gives
// everything in front of it. A line whose comment was retyped (other spaces or tabs in front of
// "//", other letter case) still counts: then the value is what stands before the last "//",
// without the spaces and tabs at its end. Any other line gives nothing.
std::optional<std::string_view> ValueBeforeComment(std::string_view line, std::string_view comment);

// The text between the double quotes of a quoted value part; nothing when the value part does
// not begin and end with a double quote. Double quotes inside are part of the text.
std::optional<std::string_view> UnquoteValue(std::string_view valuePart);

// Finds the value of each commented line of a file written as fixed lines: line i should carry
// comments[i]. A line out of its place (a line was added or lost in front of it) is looked for
// among all the lines by its comment. Gives nothing for a comment no line carries.
std::vector<std::optional<std::string_view>> FindCommentedValues(
    const std::vector<std::string_view>& lines, const std::vector<std::string_view>& comments);

}  // namespace corvantis
