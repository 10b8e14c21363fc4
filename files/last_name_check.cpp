#include "last_name_check.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "windows1252.h"

namespace corvantis {

namespace {

// The characters Windows refuses in a file name, each as a message names it.
struct ForbiddenCharacter {
    char c;
    const char* named;
};
constexpr std::array<ForbiddenCharacter, 9> kForbiddenCharacters{{
    {'\\', "a backslash (\\)"},
    {'/', "a slash (/)"},
    {':', "a colon (:)"},
    {'*', "an asterisk (*)"},
    {'?', "a question mark (?)"},
    {'"', "a double quote (\")"},
    {'<', "a less-than sign (<)"},
    {'>', "a greater-than sign (>)"},
    {'|', "a vertical bar (|)"},
}};

const char* ForbiddenCharacterNamed(char c) {
    for (const ForbiddenCharacter& f : kForbiddenCharacters)
        if (f.c == c) return f.named;
    return nullptr;
}

// Bytes below 0x20, DEL, and the bytes Windows-1252 leaves undefined (they decode to controls).
bool IsControlByte(unsigned char b) {
    return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return result;
}

// The part of a name Windows compares with its device names: up to the first '.', without the
// blanks that end it ("NUL .txt" and "AUX  " name devices too).
std::string_view DeviceNamePart(std::string_view name) {
    std::string_view base = name.substr(0, name.find('.'));
    while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
    return base;
}

// Windows opens a device instead of a file for these names, in any letter case and whatever
// extension follows. The ports take a digit or one of the code page's superscripts 1, 2 and 3.
bool IsDeviceName(std::string_view name) {
    const std::string base = Upper(DeviceNamePart(name));
    static constexpr std::array<std::string_view, 6> kPlain{"CON", "PRN",    "AUX",
                                                            "NUL", "CONIN$", "CONOUT$"};
    if (std::find(kPlain.begin(), kPlain.end(), base) != kPlain.end()) return true;
    static constexpr std::string_view kPortNumbers = "0123456789\xB9\xB2\xB3";
    return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) &&
           kPortNumbers.find(base[3]) != std::string_view::npos;
}

}  // namespace

std::string CheckLastName(std::string_view lastName) {
    const std::string why = ": the last name becomes part of the character's file names.";
    // Spaces and no-break spaces only: no name a player could find the operative by.
    if (lastName.find_first_not_of(" \xA0") == std::string_view::npos)
        return std::string(kEmptyLastNameRefusal);
    for (const char c : lastName) {
        if (const char* named = ForbiddenCharacterNamed(c))
            return std::string("The last name cannot contain ") + named + why;
        if (IsControlByte(static_cast<unsigned char>(c)))
            return "The last name cannot contain a control character (such as a tab)" + why;
    }
    if (lastName == "." || lastName == "..")
        return "The last name cannot be \"" + std::string(lastName) + "\"" + why;
    if (IsDeviceName(lastName))
        return "The last name cannot be \"" + Windows1252ToUtf8(DeviceNamePart(lastName)) +
               "\": Windows keeps that name for a device, and the last name becomes part of the "
               "character's file names.";
    if (lastName.size() > kMaxLastNameBytes)
        return "The last name is too long: at most " + std::to_string(kMaxLastNameBytes) +
               " characters fit in the character's file names.";
    return {};
}

}  // namespace corvantis
