#include "last_name_check.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace corvantis {

namespace {

constexpr std::string_view kForbiddenCharacters = "\\/:*?\"<>|";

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

// Windows opens a device instead of a file for these names, whatever extension follows.
bool IsDeviceName(std::string_view name) {
    const std::string base = Upper(name.substr(0, name.find('.')));
    static constexpr std::array<std::string_view, 4> kPlain{"CON", "PRN", "AUX", "NUL"};
    if (std::find(kPlain.begin(), kPlain.end(), base) != kPlain.end()) return true;
    return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) &&
           base[3] >= '1' && base[3] <= '9';
}

}  // namespace

std::string CheckLastName(std::string_view lastName) {
    const std::string why = ": the last name becomes part of the character's file names.";
    for (const char c : lastName) {
        if (kForbiddenCharacters.find(c) != std::string_view::npos)
            return std::string("The last name cannot contain the character ") + c + why;
        if (IsControlByte(static_cast<unsigned char>(c)))
            return "The last name cannot contain a control character (such as a tab)" + why;
    }
    if (lastName == "." || lastName == "..")
        return "The last name cannot be \"" + std::string(lastName) + "\"" + why;
    if (IsDeviceName(lastName))
        return "The last name cannot be \"" + std::string(lastName.substr(0, lastName.find('.'))) +
               "\": Windows keeps that name for a device, and the last name becomes part of the "
               "character's file names.";
    if (lastName.size() > kMaxLastNameBytes)
        return "The last name is too long: at most " + std::to_string(kMaxLastNameBytes) +
               " characters fit in the character's file names.";
    return {};
}

}  // namespace corvantis
