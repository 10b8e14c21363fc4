/*
 * Remembers the game folder between starts as one key of an INI file. Reading goes from a
 * size-bounded read to the INI parser and then a check of the value; writing turns the path into
 * display text, escapes it into a line and saves it atomically. Failures end in an empty result or
 * false, so the program can go on without the setting.
 */
#include "settings_file.h"

#include <cstdio>
#include <system_error>

#include "atomic_file_save.h"
#include "bounded_file_read.h"
#include "path_display.h"
#include "platform_paths.h"
#include "program_identity.h"
#include "settings_ini.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

constexpr const char* kGameFolderKey = "gameFolder";

// The file holds one short line; anything much larger is not the program's.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

}  // namespace

fs::path SettingsFilePath() {
    const fs::path folder = ConfigurationFolder();
    if (folder.empty()) return {};
    return folder / "corvantis-character-creator" / "settings.ini";
}

std::optional<fs::path> ReadGameFolderSetting() {
    const fs::path path = SettingsFilePath();
    if (path.empty()) return std::nullopt;
    const BoundedFileRead read = ReadBoundedFile(path, kMaxSettingsBytes);
    // The normal state before a folder is first chosen, so it gives no message.
    if (read.status == FileReadStatus::Missing) return std::nullopt;
    if (read.status != FileReadStatus::Read) {
        std::fprintf(stderr, "%s: the settings file %s could not be read; it is ignored.\n",
                     kProgramName, PathForPlayer(path).c_str());
        return std::nullopt;
    }
    return GameFolderFromSettings(read.bytes);
}

std::optional<fs::path> GameFolderFromSettings(std::string_view bytes) {
    const std::optional<std::string> text = ReadIniText(bytes, kGameFolderKey);
    if (!text || text->empty()) return std::nullopt;
    for (const char c : *text) {
        // Unsigned, because where char is signed the bytes of a non-ASCII UTF-8 letter are
        // negative and would pass for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return std::nullopt;
    }
    return PathFromPlayerText(*text);
}

bool WriteGameFolderSetting(const std::optional<fs::path>& folder) {
    fs::path path = SettingsFilePath();
    if (path.empty()) return false;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return false;
    // A settings file kept elsewhere behind a link (as players who share their settings do) is
    // replaced where it lies; the link stays.
    if (fs::is_symlink(fs::symlink_status(path, error))) {
        // This fails when the link's target does not exist; path then stays the link's own.
        const fs::path target = fs::canonical(path, error);
        if (!error) path = target;
    }
    // Stays empty when the folder is forgotten: a file of no bytes holds no key, so the next read
    // gives nothing.
    std::string bytes;
    if (folder) {
        bytes = std::string("[General]") + kSettingsLineEnd +
                IniTextLine(kGameFolderKey, PathForPlayer(*folder)) + kSettingsLineEnd;
    }
    return SaveFileAtomically(path, bytes).written;
}

}  // namespace corvantis
