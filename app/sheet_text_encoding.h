#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "sheet_values.h"

namespace corvantis {

// A character of a sheet field that the game's code page (Windows-1252) cannot store.
struct UnencodableCharacter {
    std::string fieldName;  // as the player knows the field, e.g. "Last name"
    std::string character;  // the first such character, one whole code point, UTF-8
};

// Converts the text of one sheet field (UTF-8) to the bytes the game's files hold. When the text
// holds a character the code page lacks, gives nothing and tells which field and character it
// was. Malformed UTF-8 counts as U+FFFD, which the code page lacks too.
std::optional<std::string> EncodeSheetText(std::string_view fieldName, std::string_view text,
                                           std::optional<UnencodableCharacter>& problem);

// The text of a sheet field (UTF-8) as the game's files hold it (Windows-1252 bytes); every
// byte has a character.
std::string DecodeSheetText(std::string_view bytes);

// The message that asks the player to change such a character.
std::string UnencodableCharacterMessage(const UnencodableCharacter& problem);

struct EncodedSheet {
    std::optional<SheetValues> values;  // empty when a field could not be stored
    std::string refusal;                // then the message for the player
    std::string refusedField;           // and the object name of the field to change
};

// The sheet's text fields for Create Character: `fieldText` gives a control's text (UTF-8) by its
// object name, in the order the command reads them; `values` holds the rest of the sheet (the
// skills, the sex, the portrait), which is kept.
EncodedSheet EncodeSheetFields(const std::function<std::string(std::string_view)>& fieldText,
                               SheetValues values);

}  // namespace corvantis
