/*
 * Checks how UTF-8 text from the sheet's controls becomes the single-byte text that the game's
 * files hold. EncodeSheetText converts one field, and gives either the bytes or a record of the
 * character that has no byte. EncodeSheetFields does this for the whole sheet, fetching each text
 * by control name through a callback, and gives either filled values or a refusal message with the
 * control to return to.
 */
#include "sheet_text_encoding.h"

#include <gtest/gtest.h>

#include <map>

namespace corvantis {
namespace {

TEST(SheetEncoding, GivesTheCodePageBytesOfTextItCanStore) {
    struct Case {
        std::string text;
        std::string bytes;
    };
    // The bytes are those of Windows code page 1252, where the euro sign is 0x80. Its expected
    // literal is split in two because a hex escape takes in every hex digit after it, so the 5
    // would become part of the escape.
    const Case cases[] = {
        {"", ""},
        {"Smith", "Smith"},
        {"M\u00fcller", "M\xfcller"},
        {"\u20ac5",
         "\x80"
         "5"},
        {"\u0152uvre \u2013 \u201cx\u201d", "\x8cuvre \x96 \x93x\x94"},
    };
    for (const Case& c : cases) {
        std::optional<UnencodableCharacter> problem;
        const std::optional<std::string> bytes = EncodeSheetText("Last name", c.text, problem);
        ASSERT_TRUE(bytes.has_value()) << c.text;
        EXPECT_EQ(*bytes, c.bytes);
        EXPECT_FALSE(problem.has_value());
        // Decoding has to give back the same UTF-8, so no character here may be stored as a
        // lookalike.
        EXPECT_EQ(DecodeSheetText(*bytes), c.text);
    }
}

TEST(SheetEncoding, NamesTheFieldAndTheFirstCharacterItCannotStore) {
    struct Case {
        std::string text;
        std::string character;
        std::string codePoint;
    };
    // The first row holds two characters without a byte, and only the earlier one is reported. The
    // emoji is reported as one code point, not as two surrogate halves. The lone lead byte 0xC3
    // has no character of its own to show, so U+FFFD stands in for it.
    const Case cases[] = {
        {"\u0141ukasz \u015a", "\u0141", "U+0141"},
        {"Li \u674e", "\u674e", "U+674E"},
        {"ok \U0001F600", "\U0001F600", "U+1F600"},
        {"bad \xC3", "\uFFFD", "U+FFFD"},  // malformed UTF-8
    };
    for (const Case& c : cases) {
        std::optional<UnencodableCharacter> problem;
        EXPECT_FALSE(EncodeSheetText("Last name", c.text, problem).has_value());
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->fieldName, "Last name");
        EXPECT_EQ(problem->character, c.character);
        EXPECT_EQ(UnencodableCharacterMessage(*problem),
                  "The field \"Last name\" holds the character \"" + c.character + "\" (" +
                      c.codePoint +
                      "), which the game's files cannot store.\n\nPlease change it, for example "
                      "to a letter without an accent, and press Create Character again. No file "
                      "was written.");
    }
}

TEST(SheetEncoding, SheetFieldsGoIntoTheValuesByTheirControls) {
    const std::map<std::string_view, std::string> texts{
        {"fname", "Ren\u00e9"}, {"lname", "Smith"}, {"ComboBox1", "French"}, {"history", "a\r\nb"},
        {"mid1", "RCT0001"},    {"mid2", "B0000"},  {"ComboBox4", "Recon"},  {"ComboBox3", "31"},
        {"ComboBox2", "Feb"},   {"year", "71"},     {"hair", "Red"},         {"eyes", "Blue"},
        {"height", "6"},        {"weight", "180"},
    };
    // These parts of the sheet do not come from text controls, and must come through the encoding
    // unchanged.
    SheetValues rest;
    rest.female = true;
    rest.picIndex = 7;
    rest.skills[0] = "60";
    // The at() call throws for a name that is not in the map, so a request for an unlisted control
    // fails the test.
    const EncodedSheet encoded =
        EncodeSheetFields([&](std::string_view name) { return texts.at(name); }, rest);
    ASSERT_TRUE(encoded.values.has_value()) << encoded.refusal;
    const SheetValues& v = *encoded.values;
    EXPECT_EQ(v.firstName, "Ren\xe9");
    EXPECT_EQ(v.lastName, "Smith");
    EXPECT_EQ(v.nationality, "French");
    EXPECT_EQ(v.history, "a\r\nb");
    EXPECT_EQ(v.idFirst, "RCT0001");
    EXPECT_EQ(v.idSecond, "B0000");
    EXPECT_EQ(v.specialty, "Recon");
    EXPECT_EQ(v.birthDay, "31");
    EXPECT_EQ(v.birthMonth, "Feb");
    EXPECT_EQ(v.birthYear, "71");
    EXPECT_EQ(v.hair, "Red");
    EXPECT_EQ(v.eyes, "Blue");
    EXPECT_EQ(v.height, "6");
    EXPECT_EQ(v.weight, "180");
    EXPECT_TRUE(v.female);
    EXPECT_EQ(v.picIndex, 7);
    EXPECT_EQ(v.skills[0], "60");
}

TEST(SheetEncoding, TheFirstFieldCreateCharacterReadsIsTheOneNamed) {
    // The history is read before the military ID, the day before the month.
    const struct {
        std::map<std::string_view, std::string> bad;
        const char* named;
        const char* field;  // where the player is sent to change it
    } cases[] = {
        {{{"mid1", "\u0141"}, {"history", "\u0141"}}, "\"Character history\"", "history"},
        {{{"ComboBox2", "\u0141"}, {"ComboBox3", "\u0141"}}, "\"Day of birth\"", "ComboBox3"},
        {{{"weight", "\u0141"}}, "\"Weight\"", "weight"},
        {{{"lname", "\u0141"}}, "\"Last name\"", "lname"},
    };
    for (const auto& c : cases) {
        // Controls outside the row's map give empty text, which can always be encoded, so only the
        // listed ones can cause the refusal.
        const EncodedSheet encoded = EncodeSheetFields(
            [&](std::string_view name) {
                const auto found = c.bad.find(name);
                return found == c.bad.end() ? std::string() : found->second;
            },
            SheetValues{});
        EXPECT_FALSE(encoded.values.has_value());
        // The quotes are part of the searched text, so the whole label has to match.
        EXPECT_NE(encoded.refusal.find(c.named), std::string::npos) << encoded.refusal;
        EXPECT_EQ(encoded.refusedField, c.field) << encoded.refusal;
    }
}

}  // namespace
}  // namespace corvantis
