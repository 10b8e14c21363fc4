#include "last_name_check.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

TEST(CheckLastName, AcceptsOrdinaryNames) {
    for (const char* name :
         {"", "Smith", "O'Neil", "van der Berg", "M\xfcller", "Conrad", "CONSOLE", "Com", "COM0",
          "LPT10", "Nulty", "a.b", "...", "12345678901234567890123456789"})
        EXPECT_EQ(CheckLastName(name), "") << name;
}

TEST(CheckLastName, RefusesWhatCannotBeAFileName) {
    struct Case {
        std::string name;
        const char* mentions;
    };
    const Case cases[] = {
        {"a\\b", "character \\"},
        {"a/b", "character /"},
        {"a:b", "character :"},
        {"a*b", "character *"},
        {"Who?", "character ?"},
        {"\"Ace\"", "character \""},
        {"a<b", "character <"},
        {"a>b", "character >"},
        {"a|b", "character |"},
        {"a\tb", "control"},
        {"a\nb", "control"},
        {std::string("a\0b", 3), "control"},
        {"a\x7f", "control"},
        {"a\x81", "control"},
        {"a\x9d", "control"},
        {".", "\".\""},
        {"..", "\"..\""},
        {"CON", "\"CON\""},
        {"con", "\"con\""},
        {"Prn.txt", "\"Prn\""},
        {"AUX", "AUX"},
        {"nul.tar.gz", "nul"},
        {"COM1", "COM1"},
        {"com9", "com9"},
        {"LPT1", "LPT1"},
        {"lpt9.x", "lpt9"},
        {"123456789012345678901234567890", "too long"},
    };
    for (const Case& c : cases) {
        const std::string refusal = CheckLastName(c.name);
        EXPECT_NE(refusal.find(c.mentions), std::string::npos) << c.name << ": " << refusal;
    }
}

}  // namespace
}  // namespace corvantis
