// Steam's libraryfolders.vdf as found on a player's disk (SteamLibraryPaths): any bytes give a
// list of at most kMaxSteamLibraries non-empty paths, and those paths written back into a
// well-formed file of the current layout read back unchanged.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "steam_library_folders.h"

namespace {

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '\\' || c == '"') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> paths = corvantis::SteamLibraryPaths(text);
    FUZZ_CHECK(paths.size() <= corvantis::kMaxSteamLibraries, text);

    std::string rewritten = "\"libraryfolders\"\n{\n";
    for (std::size_t i = 0; i < paths.size(); ++i) {
        FUZZ_CHECK(!paths[i].empty(), text);
        rewritten += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t" + Quoted(paths[i]) +
                     "\n\t}\n";
    }
    rewritten += "}\n";
    FUZZ_CHECK(corvantis::SteamLibraryPaths(rewritten) == paths, text);
    return 0;
}
