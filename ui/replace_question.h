#pragma once

#include <QString>

#include <filesystem>
#include <string_view>

class QWidget;

namespace corvantis {

// Whether Create Character may go on for the operative `lastName` (as typed, and as the
// Windows-1252 bytes that name the files): yes when none of the operative's three files exists
// in `gameFolder` yet, else only when the player answers Replace. Cancel is the default and the
// Escape answer, so a slip of the keyboard loses nothing. A last name the files cannot have is
// not asked about: Create Character refuses it anyway. After Replace the operative's current files
// are kept among the replaced operatives first; when they cannot be, a message says so and the
// answer is no.
bool MayReplaceOperative(QWidget* parent, const QString& lastName, std::string_view lastNameBytes,
                         const std::filesystem::path& gameFolder);

}  // namespace corvantis
