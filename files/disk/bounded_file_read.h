#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace corvantis {

// The game's character files are a few hundred bytes; anything beyond this is not one of them.
inline constexpr std::size_t kMaxCharacterFileBytes = 1024 * 1024;

enum class FileReadStatus {
    Read,        // `bytes` holds the whole file
    Missing,     // nothing of that name
    NotAFile,    // a folder, a device, a pipe or a socket: nothing of it is read
    TooLarge,    // more than the limit; only the limit and one byte more were read
    Unreadable,  // exists, but the system refused to open or read it
};

struct BoundedFileRead {
    FileReadStatus status = FileReadStatus::Missing;
    std::string bytes;  // empty unless `status` is Read
};

// Lets tests change the folder between the reader's steps, as another program could.
struct FileReadSeams {
    std::function<void()> beforeOpening = nullptr;
    std::function<void()> afterOpening = nullptr;  // before the opened entry is looked at
};

// Reads a whole small file as bytes, never more than `maxBytes` + 1 of it. The name is looked up
// once: the entry is opened for reading only, without waiting (a pipe with no writer does not
// hold the caller up), and what was opened is then checked (a regular file, not above the
// limit) and read. Whatever takes the name's place meanwhile is never read. Links are followed.
// The file is not changed.
BoundedFileRead ReadBoundedFile(const std::filesystem::path& path,
                                std::size_t maxBytes = kMaxCharacterFileBytes,
                                const FileReadSeams& seams = {});

}  // namespace corvantis
