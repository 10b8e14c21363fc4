#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace corvantis {

// The game's character files are a few hundred bytes; anything beyond this is not one of them.
inline constexpr std::size_t kMaxCharacterFileBytes = 1024 * 1024;

enum class FileReadStatus {
    Read,        // `bytes` holds the whole file
    Missing,     // nothing of that name
    NotAFile,    // a folder, a device or a pipe: never opened, so reading cannot hang
    TooLarge,    // more than the limit; only the limit and one byte more were read
    Unreadable,  // exists, but the system refused to open or read it
};

struct BoundedFileRead {
    FileReadStatus status = FileReadStatus::Missing;
    std::string bytes;  // empty unless `status` is Read
};

// Reads a whole small file as bytes, never more than `maxBytes` + 1 of it. The file is opened
// for reading only and is not changed.
BoundedFileRead ReadBoundedFile(const std::filesystem::path& path,
                                std::size_t maxBytes = kMaxCharacterFileBytes);

}  // namespace corvantis
