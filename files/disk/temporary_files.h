#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace corvantis {

// A save writes its bytes to a temporary file beside the target first. Its name tells whose it
// is: ".Smith.act.cc-save-<process>-<number>.tmp", hidden on POSIX systems by the leading dot
// (and by an attribute on Windows), and recognisably this program's and this target's.
std::filesystem::path TemporaryFileName(const std::filesystem::path& targetName,
                                        std::uint64_t process, std::uint64_t number);

// The process that made `name`, when `name` is a temporary file of a save of `targetName`.
std::optional<std::uint64_t> TemporaryFileProcess(const std::filesystem::path& name,
                                                  const std::filesystem::path& targetName);

// The process that made `name`, when `name` is a temporary file of a save of any target.
std::optional<std::uint64_t> AnyTemporaryFileProcess(const std::filesystem::path& name);

// This process's number, as temporary names and markers record it.
std::uint64_t CurrentProcessId();

// A temporary file this old belongs to no running save: a save takes milliseconds.
inline constexpr std::chrono::seconds kStaleTemporaryFileAge{60};

// Removes what earlier saves of `target` left behind when they were killed mid-way: regular
// files with the temporary name of this target only, whose process is gone or which are older
// than a minute. A file that cannot be removed is left; the save goes on without it.
void RemoveStaleTemporaryFiles(const std::filesystem::path& target);

// Whether the process `id` may still be running (per system). "Yes" when unsure: the file is
// then kept until it is a minute old.
bool ProcessMayBeRunning(std::uint64_t id);

}  // namespace corvantis
