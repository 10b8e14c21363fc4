#pragma once

#include <string>

// Why a file was not saved, in words a player understands; shared by the systems' saves.
namespace corvantis::save_reasons {

inline constexpr const char* kLink = "it is a link; it was not replaced";
inline constexpr const char* kFolderInTheWay = "a folder of that name is in the way";
inline constexpr const char* kReadOnly = "the existing file is read-only, so it was left as it was";
inline constexpr const char* kNotPermitted =
    "you may not replace it: the system does not let you change the existing file, so it was "
    "left as it was";
inline constexpr const char* kRefusedWrite =
    "the disk refused to store it (it may be full); any earlier file of that name is unchanged";
inline constexpr const char* kUnchangeable = "the system refuses to change the existing file";
inline constexpr const char* kFolderTakesNoFiles = "its folder takes no new file";
inline constexpr const char* kNotCreated = "it could not be created";
inline constexpr const char* kNotPutInPlace = "it could not be put in place";
inline constexpr const char* kEarlierUnchanged = "; any earlier file of that name is unchanged";

// The name leads to another file, which answers to it by its short alias; `otherName` is that
// file's own name, UTF-8.
inline std::string AnotherFileAnswers(const std::string& otherName) {
    return "another file, " + otherName + ", answers to this name; it was left as it was";
}

}  // namespace corvantis::save_reasons
