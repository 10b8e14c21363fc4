/*
 * Converts sheet text between Qt's UTF-16 and Windows-1252 bytes, and words the message for a
 * character that has no byte. The whole text is tried first; only when that fails is it walked
 * again to find the character at fault.
 */
#include "sheet_encoding.h"

#include <QList>
#include <QStringView>

#include "windows1252.h"

namespace corvantis {

namespace {

QString FirstUnencodableCharacter(const QString& text) {
    for (qsizetype i = 0; i < text.size();) {
        // A high surrogate is taken together with the unit after it, so an emoji of two units is
        // tested and reported whole.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (!EncodeWindows1252(character.toStdU16String())) return character;
        i += length;
    }
    return {};
}

}  // namespace

// `problem` is written only on failure; after a success it still holds whatever it held before.
std::optional<std::string> EncodeSheetText(const QString& fieldName, const QString& text,
                                           std::optional<UnencodableCharacter>& problem) {
    std::optional<std::string> bytes = EncodeWindows1252(text.toStdU16String());
    if (!bytes) problem = UnencodableCharacter{fieldName, FirstUnencodableCharacter(text)};
    return bytes;
}

QString DecodeSheetText(const std::string& bytes) {
    return QString::fromStdU16String(DecodeWindows1252(bytes));
}

QString UnencodableCharacterMessage(const UnencodableCharacter& problem) {
    const char32_t codePoint = QStringView(problem.character).toUcs4().value(0);
    // Padded to at least four digits: 0x142 becomes "0142", while 0x1F600 stays "1F600".
    const QString code =
        QString::number(static_cast<uint>(codePoint), 16).toUpper().rightJustified(4, '0');
    // One arg() call fills all three places, so a "%" in a value is not taken for a placeholder.
    return QStringLiteral(
               "The field \"%1\" holds the character \"%2\" (U+%3), which the game's files cannot "
               "store.\n\n"
               "Please change it, for example to a letter without an accent, and press Create "
               "Character again. No file was written.")
        .arg(problem.fieldName, problem.character, code);
}

}  // namespace corvantis
