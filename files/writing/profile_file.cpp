/*
 * Writes the profile as quoted values, each followed by tabs and a comment that belong to the
 * file's bytes. The sheet supplies the texts, while height and weight arrive as numbers already
 * converted to cm and kg. The caller's writer collects it all in the order of the calls.
 */
#include "profile_file.h"

#include <string_view>

namespace corvantis {

namespace {

void PutTextLine(TextLineWriter& writer, std::string_view value, std::string_view comment) {
    writer.PutCharacter('"');
    writer.PutText(value);
    writer.PutCharacter('"');
    writer.PutText(comment);
    writer.EndLine();
}

void PutMeasureLine(TextLineWriter& writer, float value, std::string_view unit,
                    std::string_view comment) {
    writer.PutCharacter('"');
    // PutReal keeps six significant digits and drops trailing zeros, so 182.88 with the unit " cm"
    // gives "182.88 cm" and 80 gives "80 cm". The space comes from the unit.
    writer.PutReal(value);
    writer.PutText(unit);
    writer.PutCharacter('"');
    writer.PutText(comment);
    writer.EndLine();
}

}  // namespace

void WriteProfileFile(TextLineWriter& writer, const SheetValues& sheet, float heightCm,
                      float weightKg) {
    // The two parts share one pair of quotes, joined by a hyphen that is written even when a part
    // is empty.
    PutTextLine(writer, sheet.idFirst + "-" + sheet.idSecond, "\t\t// ID");
    PutTextLine(writer, sheet.nationality, "\t\t// Nationality");
    PutTextLine(writer, sheet.specialty, "\t\t// Specialty");
    PutTextLine(writer, sheet.birthDay + " " + sheet.birthMonth + " " + sheet.birthYear,
                "\t\t// DOB");
    PutMeasureLine(writer, heightCm, " cm", "\t\t// Height");
    PutMeasureLine(writer, weightKg, " kg", "\t\t\t// Weight");
    PutTextLine(writer, sheet.hair, "\t\t\t// Hair");
    PutTextLine(writer, sheet.eyes, "\t\t\t// Eyes");
    // Written out by hand because PutTextLine would end the line, and nothing may follow the last
    // comment.
    writer.PutCharacter('"');
    writer.PutText(sheet.female ? "Female" : "Male");
    writer.PutCharacter('"');
    writer.PutText("\t\t\t// Gender");
}

}  // namespace corvantis
