#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace corvantis {

struct SaveOutcome {
    bool written = false;
    std::string reason;  // why not, in words a player understands; empty when written
};

struct SaveOptions {
    // Behaves as if the disk accepted only this many bytes of the new content and then refused
    // (a full disk). Lets tests prove the earlier file survives a refused write.
    std::optional<std::size_t> diskRefusesAfterBytes;
    // Runs once the new content is on disk, just before it takes the target's name: lets tests
    // change the folder meanwhile, as another program could.
    std::function<void()> beforeTakingTheName = nullptr;
    // Behaves as if the system refused every change to the file or folder at a path for which
    // this says yes, as it does to an immutable file even for an administrator: lets tests that
    // run as one check what happens when a file cannot be replaced.
    std::function<bool(const std::filesystem::path&)> refusesChange = nullptr;
};

// Replaces the file at `target` with `bytes` in one step: the bytes go to a temporary file beside
// it, reach the disk, and only then take the target's name, and the folder's record of that name
// reaches the disk too. On any failure the earlier file of that name stays as it was and no
// temporary file remains; temporary files that killed saves of the same target left behind are
// removed. An existing read-only file is left alone, and so is a file this user may not change,
// a link at the target's place (whether or not it leads anywhere; nothing is ever written
// through it), and on Windows another file that answers to the name by its short alias. The
// target is looked at again just before it is replaced, so what appeared meanwhile is left
// alone too. Links among the folders above are followed as usual. A new file gets the
// permissions every program's new files get (read and write for all, less the process's umask);
// a replaced regular file keeps its permissions and, where the system allows, its owner and
// group (on Windows its attributes and access list).
SaveOutcome SaveFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                               const SaveOptions& options = {});

// Why the file at `target` could not be replaced now, looked at without changing it; empty when
// it could. Refused: what SaveFileAtomically leaves alone, an existing file the system will not
// open for writing (one marked unchangeable, or held by another program), and a folder that
// takes no new file (one is made and removed there to find out).
std::string ReplaceRefusal(const std::filesystem::path& target, const SaveOptions& options = {});

// The per-system parts of ReplaceRefusal. Why a save would leave the target's place alone, empty
// when it would not; `existingFile` tells whether a regular file is there.
std::string SaveRefusal(const std::filesystem::path& target, bool& existingFile);
// Why the existing file `target` does not open for writing (opened without truncating it).
std::string OpenForWritingRefusal(const std::filesystem::path& target);
// Why no new file can be made beside `target` (one is made and removed at once).
std::string NewFileRefusal(const std::filesystem::path& target);
// `reason` with the system's words for a refused change, as the system would give them.
std::string WithRefusedChange(const char* reason);

}  // namespace corvantis
