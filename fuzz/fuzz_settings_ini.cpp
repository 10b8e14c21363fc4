// The settings file as found on a player's disk (ReadIniText, GameFolderFromSettings): any bytes
// are read without a crash, and a folder taken from them holds no control character. What the
// writer writes (IniTextLine) the reader reads back the same, for any value.
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz_support.h"
#include "path_display.h"
#include "settings_file.h"
#include "settings_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // The bytes as a settings file.
    (void)corvantis::ReadIniText(bytes, "gameFolder");
    if (const auto folder = corvantis::GameFolderFromSettings(bytes)) {
        for (const char c : corvantis::PathForPlayer(*folder)) {
            const auto byte = static_cast<unsigned char>(c);
            FUZZ_CHECK(byte >= 0x20 && byte != 0x7F, bytes);
        }
    }

    // The bytes as a value written and read back, alone and in a whole file.
    const std::string line = corvantis::IniTextLine("gameFolder", bytes);
    FUZZ_CHECK(corvantis::ReadIniText(line, "gameFolder") == bytes, line);
    const std::string file = "[General]\r\n" + line + "\r\n";
    FUZZ_CHECK(corvantis::ReadIniText(file, "gameFolder") == bytes, file);
    return 0;
}
