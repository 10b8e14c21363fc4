#include "game_paths.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "native_names.h"
#include "path_display.h"
#include "windows1252.h"
#include "windows_long_paths.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

std::string UpperCase(std::string_view windows1252) {
    std::string upper(windows1252);
    for (char& c : upper) c = UpperCaseWindows1252(c);
    return upper;
}

// One spelling of a name as found on disk.
struct Spelling {
    fs::path native;
    std::string windows1252;
};

// The entries of `folder` other than `name` itself whose names equal `name` apart from letter
// case, folders or non-folders as asked, in name order so that repeated runs choose alike.
std::vector<Spelling> OtherSpellings(const fs::path& folder, const std::string& name,
                                     bool wantFolder) {
    std::vector<Spelling> found;
    if (!kNamesDifferByCase) return found;
    const std::string upper = UpperCase(name);
    std::error_code error;
    const fs::path listed = folder.empty() ? fs::path(".") : folder;  // the working directory
    for (fs::directory_iterator it(SystemPath(listed), error), end; !error && it != end;
         it.increment(error)) {
        const fs::path entry = it->path().filename();
        const std::optional<std::string> bytes = NameAsWindows1252(entry);
        if (!bytes || *bytes == name || UpperCase(*bytes) != upper) continue;
        std::error_code statusError;
        if (it->is_directory(statusError) != wantFolder) continue;  // follows links to folders
        found.push_back({entry, *bytes});
    }
    std::sort(found.begin(), found.end(),
              [](const Spelling& a, const Spelling& b) { return a.native < b.native; });
    return found;
}

struct Attempt {
    fs::path path;
    std::string missingFolder;  // Windows-1252 bytes while resolving
    std::size_t reached = 0;    // how many components exist on the way
};

class Resolver {
public:
    explicit Resolver(const std::vector<std::string>& components) : m_components(components) {}

    Attempt Resolve(const fs::path& folder, const std::string& shown, std::size_t index) const {
        const std::string& name = m_components[index];
        if (index + 1 == m_components.size())
            return {folder / FileSpelling(folder, name), {}, index};

        std::optional<Attempt> best;
        const auto consider = [&](const Spelling& spelling) {
            Attempt attempt =
                Resolve(folder / spelling.native, Join(shown, spelling.windows1252), index + 1);
            const bool complete = attempt.missingFolder.empty();
            if (complete || !best || attempt.reached > best->reached) best = std::move(attempt);
            return complete;
        };
        std::error_code error;
        const fs::path exact = folder / NativeName(name);
        if (fs::is_directory(SystemPath(exact), error) && consider({NativeName(name), name}))
            return *best;
        for (const Spelling& other : OtherSpellings(folder, name, true))
            if (consider(other)) return *best;
        if (best) return *best;

        // No spelling of this folder exists: the rest of the way is spelt as the game spells it.
        Attempt missing{exact, Join(shown, name), index};
        for (std::size_t i = index + 1; i < m_components.size(); ++i)
            missing.path /= NativeName(m_components[i]);
        return missing;
    }

private:
    static std::string Join(const std::string& shown, const std::string& name) {
        return shown.empty() ? name : shown + '/' + name;
    }

    // The exact name when anything of that name is there (even a link that leads nowhere, which
    // the save then refuses), else a non-folder that differs only in case, else the exact name.
    static fs::path FileSpelling(const fs::path& folder, const std::string& name) {
        std::error_code error;
        const fs::path exact = NativeName(name);
        if (fs::exists(fs::symlink_status(SystemPath(folder / exact), error))) return exact;
        const std::vector<Spelling> others = OtherSpellings(folder, name, false);
        return others.empty() ? exact : others.front().native;
    }

    const std::vector<std::string>& m_components;
};

}  // namespace

GamePath ResolveGamePath(const fs::path& gameFolder, const std::vector<std::string>& components) {
    if (components.empty()) return {gameFolder, {}};
    const Attempt attempt = Resolver(components).Resolve(gameFolder, {}, 0);
    return {attempt.path, GamePathForPlayer(Windows1252ToUtf8(attempt.missingFolder))};
}

}  // namespace corvantis
