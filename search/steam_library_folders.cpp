/*
 * Pulls the library paths out of Steam's VDF text in one pass, without building a tree. VdfTokens
 * splits the text into braces and pieces of text; SteamLibraryPaths reads these as keys and values
 * and keeps the names of the open blocks to know where it is. Damaged text ends the reading, and
 * the paths gathered before that point are still returned.
 */
#include "steam_library_folders.h"

#include <optional>

namespace corvantis {

namespace {

struct Token {
    enum Kind { Text, Open, Close } kind = Text;
    std::string text;
};

// Reads the file's tokens one at a time; nothing once the text ends or is damaged.
class VdfTokens {
public:
    explicit VdfTokens(std::string_view text) : m_text(text) {}

    std::optional<Token> Next() {
        SkipBlanksAndComments();
        if (m_pos >= m_text.size()) return std::nullopt;
        const char c = m_text[m_pos];
        if (c == '{') {
            ++m_pos;
            return Token{Token::Open, {}};
        }
        if (c == '}') {
            ++m_pos;
            return Token{Token::Close, {}};
        }
        if (c == '"') return Quoted();
        return Bare();
    }

private:
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    void SkipBlanksAndComments() {
        while (m_pos < m_text.size()) {
            if (IsBlank(m_text[m_pos])) {
                ++m_pos;
            } else if (m_text.compare(m_pos, 2, "//") == 0) {
                const std::size_t end = m_text.find('\n', m_pos);
                m_pos = end == std::string_view::npos ? m_text.size() : end + 1;
            } else {
                return;
            }
        }
    }

    std::optional<Token> Quoted() {
        Token token;
        for (std::size_t i = m_pos + 1; i < m_text.size(); ++i) {
            const char c = m_text[i];
            if (c == '"') {
                m_pos = i + 1;
                return token;
            }
            // Taking the next character here keeps an escaped quote from ending the token, and
            // turns D:\\Games in the file into D:\Games.
            if (c == '\\' && i + 1 < m_text.size()) {
                const char escaped = m_text[++i];
                switch (escaped) {
                    case 'n': token.text += '\n'; break;
                    case 't': token.text += '\t'; break;
                    default: token.text += escaped; break;  // \\ and \" stand for themselves
                }
                continue;
            }
            token.text += c;
        }
        m_pos = m_text.size();  // a quote left open: the rest is damaged
        return std::nullopt;
    }

    // Next calls this only at a character that does not stop the loop, so at least one character
    // is taken and the reader moves forward.
    std::optional<Token> Bare() {
        Token token;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (IsBlank(c) || c == '{' || c == '}' || c == '"') break;
            token.text += c;
            ++m_pos;
        }
        return token;
    }

    // Only a view: the text must outlive the reader, while the tokens own their strings.
    std::string_view m_text;
    std::size_t m_pos = 0;
};

bool IsNumber(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

bool IsPathKey(const std::string& key) {
    if (key.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        char c = key[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != "path"[i]) return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> SteamLibraryPaths(std::string_view vdfText) {
    std::vector<std::string> paths;
    VdfTokens tokens(vdfText);
    // The keys of the blocks we are in, outermost first.
    std::vector<std::string> blocks;
    while (paths.size() < kMaxSteamLibraries) {
        std::optional<Token> key = tokens.Next();
        if (!key) break;
        if (key->kind == Token::Close) {
            // Without this check, pop_back would run on an empty vector, which is undefined.
            if (blocks.empty()) break;  // more closed than opened: damaged
            blocks.pop_back();
            continue;
        }
        if (key->kind == Token::Open) break;  // a block without a key: damaged
        std::optional<Token> value = tokens.Next();
        if (!value || value->kind == Token::Close) break;
        if (value->kind == Token::Open) {
            blocks.push_back(key->text);
            continue;
        }
        // In the newer layout, "libraryfolders" { "0" { "path" "/games" } }, two blocks are open
        // when the path is read. In the older one, "libraryfolders" { "1" "/games" }, one block is
        // open and the key itself is the number. Numeric keys in a block deeper still match
        // neither, so they are not mistaken for libraries.
        const bool newLayout =
            blocks.size() == 2 && IsNumber(blocks[1]) && IsPathKey(key->text);
        const bool oldLayout = blocks.size() == 1 && IsNumber(key->text);
        if ((newLayout || oldLayout) && !value->text.empty()) paths.push_back(value->text);
    }
    return paths;
}

}  // namespace corvantis
