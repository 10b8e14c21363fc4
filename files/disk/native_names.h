#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvantis {

// How the game's names meet the file system, which differs between the systems.

// POSIX file systems keep names that differ only in letter case apart, so the game's files can
// be spelt in several ways there; Windows folders ignore case by themselves.
#ifdef _WIN32
inline constexpr bool kNamesDifferByCase = false;
#else
inline constexpr bool kNamesDifferByCase = true;
#endif

// The native form of one name made of the game's Windows-1252 bytes: its UTF-8 bytes on POSIX,
// its UTF-16 characters on Windows.
std::filesystem::path NativeName(std::string_view windows1252);

// One name found on disk as Windows-1252 bytes; nothing when it holds a character the code page
// lacks (then it cannot be one of the game's names).
std::optional<std::string> NameAsWindows1252(const std::filesystem::path& name);

// The name on disk of the entry that answers to `path`, when that is not the name asked for
// (letter case apart). Windows lets a file answer to its short alias as well as to its name
// ("JOHNSO~1.ACT" for "Johnsonville.act"), so an operative's name can lead to another
// operative's file. Nothing when nothing answers or it has the name asked for; always nothing
// on POSIX systems, whose names have no aliases.
std::optional<std::filesystem::path> OtherNameAnswering(const std::filesystem::path& path);

}  // namespace corvantis
