/*
 * Checks the profile writer byte for byte. A sheet of text fields has its height and weight
 * converted to metric, goes through a TextLineWriter, and the bytes are compared with the expected
 * nine lines, tabs and CR LF included.
 */
#include "profile_file.h"

#include <gtest/gtest.h>

#include "number_reading.h"
#include "worked_example.h"

namespace corvantis {
namespace {

// The sheet keeps feet and pounds as text, so both are read and converted here before the writer
// prints them: 5.9 comes out as 179.95 cm and 123 as 55.35 kg.
std::string Profile(const SheetValues& sheet) {
    TextLineWriter writer;
    WriteProfileFile(writer, sheet, FeetToCentimetres(ReadNumber(sheet.height)),
                     PoundsToKilograms(ReadNumber(sheet.weight)));
    return writer.Bytes();
}

TEST(WriteProfileFile, WritesTheWorkedExampleIn195Bytes) {
    SheetValues sheet;
    corvantis::testing::FillProfileExample(sheet);
    const std::string file = Profile(sheet);
    EXPECT_EQ(file,
              "\"RCT0000-A0000\"\t\t// ID\r\n"
              "\"American\"\t\t// Nationality\r\n"
              "\"Assault\"\t\t// Specialty\r\n"
              "\"14 Mar 67\"\t\t// DOB\r\n"
              "\"183 cm\"\t\t// Height\r\n"
              "\"81 kg\"\t\t\t// Weight\r\n"
              "\"Brown\"\t\t\t// Hair\r\n"
              "\"Blue\"\t\t\t// Eyes\r\n"
              "\"Male\"\t\t\t// Gender");
    EXPECT_EQ(file.size(), 195u);
}

// Unset fields still get their quotes, tabs and label. The date keeps the two spaces between its
// parts.
TEST(WriteProfileFile, WritesTheStartingSheetIn161Bytes) {
    const std::string file = Profile(SheetValues{});
    EXPECT_EQ(file,
              "\"RCT0000-A0000\"\t\t// ID\r\n"
              "\"\"\t\t// Nationality\r\n"
              "\"\"\t\t// Specialty\r\n"
              "\"  \"\t\t// DOB\r\n"
              "\"0 cm\"\t\t// Height\r\n"
              "\"0 kg\"\t\t\t// Weight\r\n"
              "\"\"\t\t\t// Hair\r\n"
              "\"\"\t\t\t// Eyes\r\n"
              "\"Male\"\t\t\t// Gender");
    EXPECT_EQ(file.size(), 161u);
}

TEST(WriteProfileFile, WritesFemaleAndDecimalMeasures) {
    SheetValues sheet;
    sheet.female = true;
    sheet.height = "5.9";
    sheet.weight = "123";
    // Inner quotes go out unescaped.
    sheet.hair = "Dark \"red\"";
    const std::string file = Profile(sheet);
    EXPECT_NE(file.find("\"179.95 cm\"\t\t// Height\r\n\"55.35 kg\"\t\t\t// Weight\r\n"
                        "\"Dark \"red\"\"\t\t\t// Hair\r\n"),
              std::string::npos);
    // The last 20 characters are 8 for the quoted word, 3 tabs and 9 for the label, so no line end
    // may follow.
    EXPECT_EQ(file.substr(file.size() - 20), "\"Female\"\t\t\t// Gender");
}

}  // namespace
}  // namespace corvantis
