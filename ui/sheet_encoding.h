#pragma once

#include <QString>

#include <optional>
#include <string>

namespace corvantis {

// A character of a sheet field that the game's code page (Windows-1252) cannot store.
struct UnencodableCharacter {
    QString fieldName;  // as the player knows the field, e.g. "Last name"
    QString character;  // the first such character, a whole code point
};

// Converts the text of one sheet field to the bytes the game's files hold. When the text holds a
// character the code page lacks, gives nothing and tells which field and character it was.
std::optional<std::string> EncodeSheetText(const QString& fieldName, const QString& text,
                                           std::optional<UnencodableCharacter>& problem);

// The text of a sheet field as the game's files hold it (Windows-1252 bytes); every byte has
// a character.
QString DecodeSheetText(const std::string& bytes);

// The message that asks the player to change such a character.
QString UnencodableCharacterMessage(const UnencodableCharacter& problem);

}  // namespace corvantis
