/*
 * Splits a game file into lines and finds values by the comment that ends their line. The search
 * tries each wanted comment against the lines, and a match yields the text before it. Quotes are
 * still on that text and are taken off in a separate step. The values are views into the lines
 * handed in, not copies, so the file's bytes must outlive them.
 */
#include "game_file_lines.h"

#include <string>

namespace corvantis {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Only A to Z are folded; accented letters, being bytes above 0x7F, must match exactly.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// "// Actor Name" and "//Actor   Name" alike: a comment without its spaces and tabs.
std::string CommentWords(std::string_view comment) {
    std::string words;
    for (const char c : comment)
        if (!IsBlank(c)) words += c;
    return words;
}

}  // namespace

GameFileLines SplitGameFileLines(std::string_view bytes) {
    GameFileLines result;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n') continue;
        // `i > start` keeps an empty line from looking back into the line before. "a\r\n\r\nb"
        // gives "a", "" and "b"; a '\r' without a '\n' after it stays in its line.
        const std::size_t end = (i > start && bytes[i - 1] == '\r') ? i - 1 : i;
        result.lines.push_back(bytes.substr(start, end - start));
        start = i + 1;
    }
    // "a\n" is one ended line, not two; empty input has no lines and counts as not ended.
    result.lastLineEnded = !bytes.empty() && start == bytes.size();
    if (start < bytes.size()) result.lines.push_back(bytes.substr(start));
    return result;
}

std::optional<std::string_view> ValueBeforeComment(std::string_view line,
                                                   std::string_view comment) {
    // An exact match keeps the text before it untouched, blanks included; only the looser match
    // below trims them.
    if (line.size() >= comment.size() &&
        line.compare(line.size() - comment.size(), comment.size(), comment) == 0)
        return line.substr(0, line.size() - comment.size());
    // The line's last "//" starts its comment, so a value may hold slashes itself. Looking for "//
    // Actor Name", the line "Smith  //actor name" gives "Smith".
    const std::size_t slashes = line.rfind("//");
    const std::size_t expected = comment.find("//");
    if (slashes == std::string_view::npos || expected == std::string_view::npos)
        return std::nullopt;
    if (!EqualIgnoringAsciiCase(CommentWords(line.substr(slashes)),
                                CommentWords(comment.substr(expected))))
        return std::nullopt;
    std::string_view value = line.substr(0, slashes);
    while (!value.empty() && IsBlank(value.back())) value.remove_suffix(1);
    return value;
}

std::optional<std::string_view> UnquoteValue(std::string_view valuePart) {
    // The length check stops a lone quote from counting as both the opening and the closing one.
    // Two quotes give an empty value, which differs from none.
    if (valuePart.size() < 2 || valuePart.front() != '"' || valuePart.back() != '"')
        return std::nullopt;
    return valuePart.substr(1, valuePart.size() - 2);
}

std::vector<std::optional<std::string_view>> FindCommentedValues(
    const std::vector<std::string_view>& lines, const std::vector<std::string_view>& comments) {
    std::vector<std::optional<std::string_view>> values(comments.size());
    for (std::size_t i = 0; i < comments.size(); ++i) {
        // The line at the comment's own position is tried first, so a comment that occurs twice
        // finds its own line in a file in the usual order. Otherwise the first match from the top
        // wins.
        if (i < lines.size()) values[i] = ValueBeforeComment(lines[i], comments[i]);
        for (std::size_t j = 0; !values[i] && j < lines.size(); ++j)
            values[i] = ValueBeforeComment(lines[j], comments[i]);
    }
    return values;
}

}  // namespace corvantis
