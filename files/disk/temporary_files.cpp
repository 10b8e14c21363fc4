/*
 * Builds the names of a save's temporary files, reads them back, and sweeps up those left behind.
 * The sweep lists the target's folder, parses each name for the process that made it, and removes
 * the file when it is too old or that process is gone. Building and parsing rest on the same
 * prefix, mark and ending, so a change to the name's form must be made on both sides. Nothing is
 * remembered between calls: the names on disk carry all that the sweep knows.
 */
#include "temporary_files.h"

#include <string>
#include <system_error>

#include "windows_long_paths.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMark = ".cc-save-";
constexpr std::string_view kEnd = ".tmp";

// The native characters of "." and the target's name, the start of each of its temporary names.
fs::path::string_type Prefix(const fs::path& targetName) {
    fs::path prefix(".");
    prefix += targetName.native();
    return prefix.native();
}

// Digits only, a few of them, as a number.
std::optional<std::uint64_t> Number(std::string_view digits) {
    // Nineteen digits reach at most 9999999999999999999, which still fits in 64 bits, so the sum
    // below cannot overflow.
    if (digits.empty() || digits.size() > 19) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

}  // namespace

fs::path TemporaryFileName(const fs::path& targetName, std::uint64_t process,
                           std::uint64_t number) {
    fs::path name(Prefix(targetName));
    name += std::string(kMark) + std::to_string(process) + "-" + std::to_string(number) +
            std::string(kEnd);
    return name;
}

std::optional<std::uint64_t> TemporaryFileProcess(const fs::path& name,
                                                  const fs::path& targetName) {
    const fs::path::string_type prefix = Prefix(targetName);
    const fs::path::string_type& native = name.native();
    if (native.size() <= prefix.size() || native.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    // The rest is plain ASCII in a name of ours.
    std::string rest;
    for (std::size_t i = prefix.size(); i < native.size(); ++i) {
        const auto c = native[i];
        if (c < 0x20 || c > 0x7E) return std::nullopt;
        rest += static_cast<char>(c);
    }
    std::string_view tail(rest);
    // The length is checked first, so the mark and the ending cannot overlap and the subtractions
    // here and below cannot wrap round.
    if (tail.size() < kMark.size() + kEnd.size() || tail.substr(0, kMark.size()) != kMark ||
        tail.substr(tail.size() - kEnd.size()) != kEnd)
        return std::nullopt;
    tail = tail.substr(kMark.size(), tail.size() - kMark.size() - kEnd.size());
    // For the target "Smith.act", ".Smith.act.cc-save-12-3.tmp" leaves "12-3" here and gives 12.
    // Both sides of the first dash must be digits, so "1-2-3" is refused.
    const std::size_t dash = tail.find('-');
    if (dash == std::string_view::npos || !Number(tail.substr(dash + 1))) return std::nullopt;
    return Number(tail.substr(0, dash));
}

std::optional<std::uint64_t> AnyTemporaryFileProcess(const fs::path& name) {
    // The target's name lies between the leading dot and the last mark.
    const fs::path::string_type& native = name.native();
    const fs::path::string_type mark = fs::path(std::string(kMark)).native();
    // The last mark counts, as a target's own name may contain one. A position below 2 would leave
    // no target name between the dot and the mark.
    const std::size_t at = native.rfind(mark);
    if (native.empty() || native[0] != '.' || at == fs::path::string_type::npos || at < 2)
        return std::nullopt;
    return TemporaryFileProcess(name, fs::path(native.substr(1, at - 1)));
}

void RemoveStaleTemporaryFiles(const fs::path& target) {
    const fs::path targetName = target.filename();
    const fs::path folder = target.parent_path();
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    // A target without a folder has an empty parent path, which cannot be listed, so "." stands
    // in. Errors go to `error`, and a folder that cannot be listed ends the loop without an
    // exception.
    for (fs::directory_iterator it(SystemPath(folder.empty() ? fs::path(".") : folder), error), end;
         !error && it != end; it.increment(error)) {
        const std::optional<std::uint64_t> process =
            TemporaryFileProcess(it->path().filename(), targetName);
        if (!process) continue;
        // Kept apart from `error`, so trouble with one file, such as its vanishing meanwhile, does
        // not end the sweep.
        std::error_code entryError;
        // Only files: a link or a folder of that name is not ours.
        if (!fs::is_regular_file(it->symlink_status(entryError))) continue;
        const auto written = fs::last_write_time(it->path(), entryError);
        // When the time cannot be read the file does not count as old, and the process alone
        // decides. Age matters too because the system may have given the number to another program
        // since.
        const bool old = !entryError && now - written > kStaleTemporaryFileAge;
        if (old || !ProcessMayBeRunning(*process)) fs::remove(it->path(), entryError);
    }
}

}  // namespace corvantis
