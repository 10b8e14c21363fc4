/*
 * Checks the answer CheckLastName gives for a last name, which becomes part of file names: an
 * empty string accepts it, any other text is the refusal. Names go in as Windows-1252 bytes and
 * messages come out as UTF-8. The tests compare whole messages, so a change of wording has to be
 * made here too.
 */
#include "last_name_check.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

// These come close to a refusal and must pass. COM and LPT are devices only with a single digit
// behind them, so "Com", "LPT10" and "COM 1" are ordinary, and so are \xb4 and \xbc, which are no
// digits. " NUL" is let through for the blank in front, and the long number has exactly the 29
// characters allowed.
TEST(CheckLastName, AcceptsOrdinaryNames) {
    for (const char* name :
         {"Smith",   "O'Neil", "van der Berg", "M\xfcller",
          "Conrad",  "CONSOLE", "Com",    "LPT10",        "COM\xb4",
          "LPT\xbc", "COM 1",   " NUL",   "CONIN",        "CONOUT",
          "CONIN$X", "Nulty",   "a.b",    "...",          "12345678901234567890123456789"})
        EXPECT_EQ(CheckLastName(name), "") << name;
}

TEST(CheckLastName, RefusesAnEmptyOrBlankName) {
    // \xA0 is the no-break space of Windows-1252 and counts as a blank here.
    for (const char* name : {"", " ", "   ", "\xA0", " \xA0 "})
        EXPECT_EQ(CheckLastName(name), kEmptyLastNameRefusal) << '"' << name << '"';
    // A blank among other characters is part of an ordinary name.
    for (const char* name : {" Smith", "Smith ", "\xA0X"}) EXPECT_EQ(CheckLastName(name), "") << name;
}

// Every refusal other than a device's name, with its exact text.
TEST(CheckLastName, RefusesWhatCannotBeAFileNameInExactWords) {
    const std::string why = ": the last name becomes part of the character's file names.";
    const std::string control =
        "The last name cannot contain a control character (such as a tab)" + why;
    struct Case {
        // A std::string, because one name holds a zero byte: built with its length of 3, "a\0b"
        // does not end after the a.
        std::string name;
        std::string refusal;
    };
    // The bytes 0x81, 0x8d, 0x8f, 0x90 and 0x9d have no character in Windows-1252 and are refused
    // like a tab. The last rows fix the order: the offender that stands first in the name is told,
    // and a forbidden character goes before the length, so 40 colons are refused for the colon.
    const Case cases[] = {
        {"a\\b", "The last name cannot contain a backslash (\\)" + why},
        {"a/b", "The last name cannot contain a slash (/)" + why},
        {"a:b", "The last name cannot contain a colon (:)" + why},
        {"a*b", "The last name cannot contain an asterisk (*)" + why},
        {"Who?", "The last name cannot contain a question mark (?)" + why},
        {"\"Ace\"", "The last name cannot contain a double quote (\")" + why},
        {"a<b", "The last name cannot contain a less-than sign (<)" + why},
        {"a>b", "The last name cannot contain a greater-than sign (>)" + why},
        {"a|b", "The last name cannot contain a vertical bar (|)" + why},
        {"a\tb", control},
        {"a\nb", control},
        {std::string("a\0b", 3), control},
        {"a\x7f", control},
        {"a\x81", control},
        {"a\x8d", control},
        {"a\x8f", control},
        {"a\x90", control},
        {"a\x9d", control},
        {".", "The last name cannot be \".\"" + why},
        {"..", "The last name cannot be \"..\"" + why},
        {"123456789012345678901234567890",
         "The last name is too long: at most 29 characters fit in the character's file names."},
        // The first thing wrong is the one told.
        {"a:b\tc", "The last name cannot contain a colon (:)" + why},
        {"a\tb:c", control},
        {std::string(40, ':'), "The last name cannot contain a colon (:)" + why},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckLastName(c.name), c.refusal) << c.name;
}

// Windows opens a device for these names whatever their letter case, their extension, and the
// blanks before the extension or at the end.
TEST(CheckLastName, RefusesWindowsDeviceNames) {
    struct Case {
        const char* name;
        const char* shown;  // the device name as the message gives it, UTF-8
    };
    // The device is what stands before the first dot, less the blanks at its end: "NuL   .act"
    // gives NuL. The superscripts one, two and three (\xb9, \xb2, \xb3) count as digits behind COM
    // and LPT, and each becomes two bytes in the message, as \xb9 becomes \xc2\xb9. The letter
    // case stays as typed.
    const Case cases[] = {
        {"CON", "CON"},
        {"con", "con"},
        {"Prn.txt", "Prn"},
        {"AUX", "AUX"},
        {"AUX  ", "AUX"},
        {"nul.tar.gz", "nul"},
        {"NUL .txt", "NUL"},
        {"NuL   .act", "NuL"},
        {"NUL.", "NUL"},
        {"COM0", "COM0"},
        {"COM1", "COM1"},
        {"com9", "com9"},
        {"LPT0.bio", "LPT0"},
        {"LPT1", "LPT1"},
        {"lpt9.x", "lpt9"},
        {"COM\xb9", "COM\xc2\xb9"},
        {"com\xb2.txt", "com\xc2\xb2"},
        {"LPT\xb3 ", "LPT\xc2\xb3"},
        {"lpt\xb9", "lpt\xc2\xb9"},
        {"CONIN$", "CONIN$"},
        {"conout$", "conout$"},
        {"CONOUT$.log", "CONOUT$"},
        {"Conin$ .x", "Conin$"},
    };
    for (const Case& c : cases) {
        const std::string refusal = CheckLastName(c.name);
        EXPECT_EQ(refusal, "The last name cannot be \"" + std::string(c.shown) +
                               "\": Windows keeps that name for a device, and the last name "
                               "becomes part of the character's file names.")
            << c.name;
    }
}

}  // namespace
}  // namespace corvantis
