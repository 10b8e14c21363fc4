#include "biography_file_reader.h"

#include "player_quote.h"

namespace corvantis {

namespace {

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view start) {
    if (text.size() < start.size()) return false;
    for (std::size_t i = 0; i < start.size(); ++i)
        if (LowerAscii(text[i]) != LowerAscii(start[i])) return false;
    return true;
}

// Cuts the first line off `rest`; a line ends with CR LF or a lone LF. Nothing when `rest` is
// empty.
std::optional<std::string_view> TakeLine(std::string_view& rest) {
    if (rest.empty()) return std::nullopt;
    const std::size_t lf = rest.find('\n');
    std::string_view line = rest.substr(0, lf);
    rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
    if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// The history as the sheet's memo holds it: CR LF between lines. A lone LF (a file saved by an
// editor on another system) becomes CR LF; a lone CR stays.
std::string MemoText(std::string_view text) {
    std::string memo;
    memo.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t lf = text.find('\n'); lf != std::string_view::npos;
         lf = text.find('\n', lf + 1)) {
        if (lf > 0 && text[lf - 1] == '\r') continue;
        memo.append(text, start, lf - start).push_back('\r');
        start = lf;
    }
    memo.append(text, start, std::string_view::npos);
    return memo;
}

}  // namespace

BiographyFields ReadBiographyFile(std::string_view bytes, std::string_view lastName,
                                  std::string_view shownName) {
    BiographyFields fields;
    const std::string shown(shownName);
    std::string_view rest = bytes;
    const std::optional<std::string_view> heading = TakeLine(rest);
    const std::string prefix = std::string(lastName) + ", ";
    if (heading && StartsWithIgnoringAsciiCase(*heading, prefix)) {
        fields.firstName = std::string(heading->substr(prefix.size()));
    } else {
        fields.warnings.push_back(shown + " does not begin with the operative's name (" +
                                  QuoteForPlayer(heading.value_or("")) + ").");
    }

    // The second line is empty; where it is not, it is kept as the history's first line.
    std::string_view history = rest;
    std::string_view afterEmpty = rest;
    const std::optional<std::string_view> second = TakeLine(afterEmpty);
    if (second && second->empty()) {
        history = afterEmpty;
    } else if (second) {
        fields.warnings.push_back(shown +
                                  " has no empty line after the name; the history "
                                  "was read from the line after the name.");
    }

    // Every biography ends the history's last line; that line end is not part of the text.
    if (history.size() >= 2 && history.substr(history.size() - 2) == "\r\n") {
        history.remove_suffix(2);
    } else if (!history.empty() && history.back() == '\n') {
        history.remove_suffix(1);
    }
    fields.history = MemoText(history);
    return fields;
}

}  // namespace corvantis
