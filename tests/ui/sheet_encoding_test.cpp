/*
 * Checks that EncodeSheetText gives one byte per character, at the places Windows-1252 has them,
 * or gives no bytes and fills in the problem. UnencodableCharacterMessage then turns that problem
 * into the text for the user. Every row starts with an empty problem, because success must leave
 * it empty.
 */
#include "sheet_encoding.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

TEST(SheetEncoding, GivesTheCodePageBytesOfTextItCanStore) {
    struct Case {
        QString text;
        std::string bytes;
    };
    // The euro sign, U+20AC, becomes the single byte 0x80. Its literal is split because "\x805"
    // would be read as one escape.
    const Case cases[] = {
        {"", ""},
        {"Smith", "Smith"},
        {QString::fromUtf8("M\u00fcller"), "M\xfcller"},
        {QString::fromUtf8("\u20ac5"),
         "\x80"
         "5"},
        {QString::fromUtf8("\u0152uvre \u2013 \u201cx\u201d"), "\x8cuvre \x96 \x93x\x94"},
    };
    for (const Case& c : cases) {
        std::optional<UnencodableCharacter> problem;
        const std::optional<std::string> bytes = EncodeSheetText("Last name", c.text, problem);
        ASSERT_TRUE(bytes.has_value()) << c.text.toStdString();
        EXPECT_EQ(*bytes, c.bytes);
        EXPECT_FALSE(problem.has_value());
    }
}

TEST(SheetEncoding, NamesTheFieldAndTheFirstCharacterItCannotStore) {
    struct Case {
        QString text;
        QString character;
        QString codePoint;
    };
    // The first row holds two characters that cannot be stored and must report U+0141, not U+015A.
    // The last one takes two UTF-16 units in a QString, so both must be kept together and reported
    // as U+1F600.
    const Case cases[] = {
        {QString::fromUtf8("\u0141ukasz \u015a"), QString::fromUtf8("\u0141"), "U+0141"},
        {QString::fromUtf8("Li \u674e"), QString::fromUtf8("\u674e"), "U+674E"},
        {QString::fromUtf8("ok \U0001F600"), QString::fromUtf8("\U0001F600"), "U+1F600"},
    };
    for (const Case& c : cases) {
        std::optional<UnencodableCharacter> problem;
        EXPECT_FALSE(EncodeSheetText("Last name", c.text, problem).has_value());
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->fieldName, "Last name");
        EXPECT_EQ(problem->character, c.character);
        const QString message = UnencodableCharacterMessage(*problem);
        EXPECT_TRUE(message.contains("\"Last name\"")) << message.toStdString();
        EXPECT_TRUE(message.contains("\"" + c.character + "\"")) << message.toStdString();
        EXPECT_TRUE(message.contains(c.codePoint)) << message.toStdString();
        EXPECT_TRUE(message.contains("No file was written")) << message.toStdString();
    }
}

}  // namespace
}  // namespace corvantis
