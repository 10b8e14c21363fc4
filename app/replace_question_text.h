#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvantis {

// The question Create Character asks before it replaces an operative's files, UTF-8; nothing
// when there is nothing to ask: none of the three files of the operative `lastName` (as typed,
// UTF-8, and as the Windows-1252 bytes that name the files) exists in `gameFolder` yet, or the
// last name is one the files cannot have (Create Character refuses it anyway). Cancel is the
// default and the Escape answer, so a slip of the keyboard loses nothing.
std::optional<std::string> ReplaceOperativeQuestion(std::string_view lastName,
                                                    std::string_view lastNameBytes,
                                                    const std::filesystem::path& gameFolder);

// The question's two answers; `&` marks the access key.
inline constexpr const char* kReplaceAnswer = "&Replace";
inline constexpr const char* kCancelAnswer = "Cancel";

}  // namespace corvantis
