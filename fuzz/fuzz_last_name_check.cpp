// The last name as the player types it (Windows-1252 bytes), checked before it names three
// files (CheckLastName). A name that is refused gets a reason; a name that is accepted fits the
// game's paths and really can be created as each of the three files, each in its own folder of a
// game folder and nowhere else.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "character_file_paths.h"
#include "fuzz_support.h"
#include "last_name_check.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFolders[] = {"data/actor", "data/text/bios/english",
                                    "data/text/profile/english"};

const corvantis::fuzz::TempFolder& GameFolder() {
    static const corvantis::fuzz::TempFolder folder;
    static const bool made = [] {
        for (const char* name : kFolders) fs::create_directories(folder.Path() / name);
        return true;
    }();
    (void)made;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    const std::string reason = corvantis::CheckLastName(name);
    if (!reason.empty()) return 0;

    FUZZ_CHECK(name.size() <= corvantis::kMaxLastNameBytes, name);
    FUZZ_CHECK(name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos, name);

    const fs::path& root = GameFolder().Path();
    const auto locations = corvantis::LocateCharacterFiles(root, name);
    for (std::size_t i = 0; i < locations.size(); ++i) {
        const corvantis::GameFileLocation& where = locations[i];
        FUZZ_CHECK(where.missingFolder.empty(), name + ": " + where.missingFolder);
        const fs::path folder = root / kFolders[i];
        FUZZ_CHECK(where.path.parent_path() == folder, name + ": " + where.path.string());

        // Created new, never through anything already there, then removed again.
        const int fd = ::open(where.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
        FUZZ_CHECK(fd >= 0, name + ": " + where.path.string());
        ::close(fd);
        const auto entries = corvantis::fuzz::Snapshot(folder);
        FUZZ_CHECK(entries.size() == 1 && entries.begin()->first == where.path.filename().string(),
                   name + ": " + where.path.string());
        fs::remove(where.path);
    }
    return 0;
}
