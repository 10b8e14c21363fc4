#include "game_file_lines.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace corvantis {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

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

// What ValueBeforeComment compares of a comment: the words from its last "//" on, without
// spaces and tabs, in lower case. Written into `key`, whose room is reused from line to line.
bool CommentKey(std::string_view text, bool fromLast, std::string& key) {
    const std::size_t slashes = fromLast ? text.rfind("//") : text.find("//");
    if (slashes == std::string_view::npos) return false;
    key.clear();
    for (const char c : text.substr(slashes))
        if (!IsBlank(c)) key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return true;
}

}  // namespace

GameFileLines SplitGameFileLines(std::string_view bytes) {
    GameFileLines result;
    // Counted first so that a file of many short lines fills its list without regrowing it.
    result.lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) +
                         1);
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n') continue;
        const std::size_t end = (i > start && bytes[i - 1] == '\r') ? i - 1 : i;
        result.lines.push_back(bytes.substr(start, end - start));
        start = i + 1;
    }
    result.lastLineEnded = !bytes.empty() && start == bytes.size();
    if (start < bytes.size()) result.lines.push_back(bytes.substr(start));
    return result;
}

std::optional<std::string_view> ValueBeforeComment(std::string_view line,
                                                   std::string_view comment) {
    if (line.size() >= comment.size() &&
        line.compare(line.size() - comment.size(), comment.size(), comment) == 0)
        return line.substr(0, line.size() - comment.size());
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
    if (valuePart.size() < 2 || valuePart.front() != '"' || valuePart.back() != '"')
        return std::nullopt;
    return valuePart.substr(1, valuePart.size() - 2);
}

std::vector<std::optional<std::string_view>> FindCommentedValues(
    const std::vector<std::string_view>& lines, const std::vector<std::string_view>& comments) {
    std::vector<std::optional<std::string_view>> values(comments.size());
    // A line out of its place is found by its comment's words in one pass over the file rather
    // than one pass per comment: a line matches a comment exactly when their words agree (a line
    // that ends with the comment itself has the same words), so the first line with those words
    // is the one a search in order would find.
    std::unordered_map<std::string, std::size_t> firstLineOf;  // comment words -> line
    std::string key;
    // Comments without "//", or with it twice, are left to a search of their own.
    std::vector<std::size_t> unkeyed;
    const auto keyed = [&key](std::string_view comment) {
        return comment.find("//") == comment.rfind("//") && CommentKey(comment, false, key);
    };
    for (std::size_t i = 0; i < comments.size(); ++i) {
        if (i < lines.size()) values[i] = ValueBeforeComment(lines[i], comments[i]);
        if (values[i]) continue;
        if (keyed(comments[i]))
            firstLineOf.emplace(key, lines.size());
        else
            unkeyed.push_back(i);
    }
    if (!firstLineOf.empty()) {
        for (std::size_t j = 0; j < lines.size(); ++j) {
            if (!CommentKey(lines[j], true, key)) continue;
            const auto found = firstLineOf.find(key);
            if (found != firstLineOf.end() && found->second > j) found->second = j;
        }
    }
    for (std::size_t i = 0; i < comments.size(); ++i) {
        if (values[i]) continue;
        if (keyed(comments[i])) {
            const std::size_t j = firstLineOf.at(key);
            if (j < lines.size()) values[i] = ValueBeforeComment(lines[j], comments[i]);
        }
    }
    for (const std::size_t i : unkeyed)
        for (std::size_t j = 0; !values[i] && j < lines.size(); ++j)
            values[i] = ValueBeforeComment(lines[j], comments[i]);
    return values;
}

}  // namespace corvantis
