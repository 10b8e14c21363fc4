/*
 * Pins down the INI dialect of the settings file at the level of text, without touching the disk.
 * ReadIniText takes the bytes of a whole file and a key, and gives the value or nullopt;
 * IniTextLine builds the line for one key. The first table is run in both directions, the second
 * only for reading, because hand-edited files may take forms the program does not write itself.
 */
#include "settings_ini.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace corvantis {
namespace {

// Settings files exactly as the earlier, Qt-based versions of the program wrote them (QSettings
// in INI format), with the folder each one holds.
TEST(SettingsIni, ReadsAndWritesTheFilesEarlierVersionsWrote) {
    // Values with a semicolon, comma, equals sign or a blank at either end are quoted, and a
    // leading @ is doubled because a single one marks a typed value. After \x1 the letter a is
    // written as \x61: left plain, it would be read as one more hex digit, giving 1A.
    const struct {
        std::string folder;
        std::string file;
    } rows[] = {
        {"/home/p/Games/Corvantis", "[General]\ngameFolder=/home/p/Games/Corvantis\n"},
        {"/home/p/My Games/Corvantis", "[General]\ngameFolder=/home/p/My Games/Corvantis\n"},
        {"/home/p/Spi\xC3\xBFl \xE2\x80\x94 Corvantis",
         "[General]\ngameFolder=/home/p/Spi\xC3\xBFl \xE2\x80\x94 Corvantis\n"},
        {"/emoji\xF0\x9F\x98\x80", "[General]\ngameFolder=/emoji\xF0\x9F\x98\x80\n"},
        {"C:\\Games\\Corvantis", "[General]\ngameFolder=C:\\\\Games\\\\Corvantis\n"},
        {"/a/\"quoted\"/b", "[General]\ngameFolder=/a/\\\"quoted\\\"/b\n"},
        {"/a;b,c=d", "[General]\ngameFolder=\"/a;b,c=d\"\n"},
        {" lead", "[General]\ngameFolder=\" lead\"\n"},
        {"trail ", "[General]\ngameFolder=\"trail \"\n"},
        {"@at", "[General]\ngameFolder=@@at\n"},
        {"/tab\there", "[General]\ngameFolder=/tab\\there\n"},
        {"/x\x01"
         "a",
         "[General]\ngameFolder=/x\\x1\\x61\n"},
        {"/del\x7F", "[General]\ngameFolder=/del\x7F\n"},
        {"/hash#x", "[General]\ngameFolder=/hash#x\n"},
        {"/q'?", "[General]\ngameFolder=/q'?\n"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ReadIniText(row.file, "gameFolder"), row.folder) << row.file;
        // IniTextLine returns neither the section line nor the line end, so both are added here to
        // match the whole file.
        EXPECT_EQ("[General]\n" + IniTextLine("gameFolder", row.folder) + "\n", row.file);
    }
}

TEST(SettingsIni, ReadsFilesAPlayerEditedByHand) {
    const struct {
        const char* why;
        std::string file;
        // Nullopt means no usable text under the key, while a key followed by just the sign gives
        // an empty text. GameFolderFromSettings treats that empty text as no folder.
        std::optional<std::string> value;
    } rows[] = {
        {"Windows line ends", "[General]\r\ngameFolder=/games/c\r\n", "/games/c"},
        {"blanks around the sign", "[General]\n  gameFolder  =   /games/c   \n", "/games/c"},
        {"no section", "gameFolder=/games/c\n", "/games/c"},
        {"section in lower case", "[general]\ngameFolder=/games/c", "/games/c"},
        {"byte order mark", "\xEF\xBB\xBF[General]\ngameFolder=/games/c\n", "/games/c"},
        {"comments", "; kept by the program\n[General]\ngameFolder=/games/c ; here\n", "/games/c"},
        {"other sections and keys",
         "[Window]\ngameFolder=/elsewhere\n[General]\nsize=3\ngameFolder=/games/c\n[Other]\n",
         "/games/c"},
        {"the last of two", "[General]\ngameFolder=/one\ngameFolder=/two\n", "/two"},
        {"quoted with blanks kept", "[General]\ngameFolder=\" /games/c \"\n", " /games/c "},
        {"a quoted part", "[General]\ngameFolder=/games/\"my c\"\n", "/games/my c"},
        {"a continued line", "[General]\ngameFolder=/games/\\\n c\n", "/games/ c"},
        {"octal and hex escapes", "[General]\ngameFolder=/g\\101\\x42\n", "/gAB"},
        {"a hex escape beyond ASCII", "[General]\ngameFolder=/\\xe9\n", "/\xC3\xA9"},
        {"missing", "[General]\nother=1\n", std::nullopt},
        {"only in another section", "[Window]\ngameFolder=/games/c\n", std::nullopt},
        {"empty file", "", std::nullopt},
        {"a list, not a text", "[General]\ngameFolder=/a, /b\n", std::nullopt},
        {"a typed value", "[General]\ngameFolder=@Invalid()\n", std::nullopt},
        {"a line without a value", "[General]\ngameFolder\n", std::nullopt},
        {"an empty value", "[General]\ngameFolder=\n", ""},
        {"binary junk", std::string("\0\xFF[\x01=\n", 6), std::nullopt},
    };
    // Escapes become characters, not bytes: octal 101 is 65, an A, and hex 42 is 66, a B, but hex
    // e9 comes out as the two UTF-8 bytes C3 A9. The binary row needs its length of 6 because it
    // starts with a NUL.
    for (const auto& row : rows)
        EXPECT_EQ(ReadIniText(row.file, "gameFolder"), row.value) << row.why;
}

}  // namespace
}  // namespace corvantis
