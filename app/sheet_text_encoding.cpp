/*
 * Turns the sheet's UTF-8 field texts into the single-byte values the game's files hold, and back
 * again. Fields are encoded one after another and the first refusal ends the run, so the result
 * carries either a full set of values or one message with the field it concerns. The text passes
 * through UTF-16 on the way, which is why the helpers here work with surrogate pairs.
 */
#include "sheet_text_encoding.h"

#include <cstdio>

#include "sheet_controls.h"
#include "text_utf16.h"
#include "windows1252.h"

namespace corvantis {

namespace {

// The first character of `text` the code page lacks, as UTF-8 (malformed bytes as U+FFFD).
std::string FirstUnencodableCharacter(std::string_view text) {
    const std::u16string wide = Utf8ToUtf16(text);
    for (std::size_t i = 0; i < wide.size();) {
        // A surrogate pair is tried as one character; half a pair would come out of Utf16ToUtf8 as
        // U+FFFD, not as what the player typed.
        const bool pair = wide[i] >= 0xD800 && wide[i] <= 0xDBFF && i + 1 < wide.size() &&
                          wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF;
        const std::u16string_view character(wide.data() + i, pair ? 2 : 1);
        if (!EncodeWindows1252(character)) return Utf16ToUtf8(character);
        i += character.size();
    }
    return {};
}

char32_t CodePoint(std::string_view character) {
    const std::u16string wide = Utf8ToUtf16(character);
    if (wide.empty()) return 0;
    // For U+1F600 the units are D83D and DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (wide.size() >= 2 && wide[0] >= 0xD800 && wide[0] <= 0xDBFF)
        return 0x10000 + ((char32_t{wide[0]} - 0xD800) << 10) + (char32_t{wide[1]} - 0xDC00);
    return wide[0];
}

}  // namespace

std::optional<std::string> EncodeSheetText(std::string_view fieldName, std::string_view text,
                                           std::optional<UnencodableCharacter>& problem) {
    // Through UTF-16, so that malformed UTF-8 is a character (U+FFFD) the code page lacks.
    std::optional<std::string> bytes = EncodeWindows1252(Utf8ToUtf16(text));
    // On success `problem` is left as it was, so callers must go by the returned value.
    if (!bytes)
        problem = UnencodableCharacter{std::string(fieldName), FirstUnencodableCharacter(text)};
    return bytes;
}

std::string DecodeSheetText(std::string_view bytes) {
    return Windows1252ToUtf8(bytes);
}

std::string UnencodableCharacterMessage(const UnencodableCharacter& problem) {
    char code[16];
    // At least four digits, padded with zeros: U+0141, but U+1F600.
    std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(CodePoint(problem.character)));
    return "The field \"" + problem.fieldName + "\" holds the character \"" + problem.character +
           "\" (U+" + code +
           "), which the game's files cannot store.\n\n"
           "Please change it, for example to a letter without an accent, and press Create "
           "Character again. No file was written.";
}

EncodedSheet EncodeSheetFields(const std::function<std::string(std::string_view)>& fieldText,
                               SheetValues values) {
    for (const std::string_view name : kCreateCharacterReadingOrder) {
        const SheetControl* control = FindSheetControl(name);
        // A name without a control or without a value member is skipped, and `values` keeps what
        // it held there.
        if (control == nullptr || control->value == nullptr) continue;
        std::optional<UnencodableCharacter> problem;
        std::optional<std::string> bytes =
            EncodeSheetText(control->fieldName, fieldText(name), problem);
        // `problem` is certain to be set here, because EncodeSheetText fills it whenever it
        // returns nothing.
        if (!bytes) return {std::nullopt, UnencodableCharacterMessage(*problem), std::string(name)};
        values.*(control->value) = std::move(*bytes);
    }
    return {std::move(values), {}, {}};
}

}  // namespace corvantis
