/*
 * Walks folders within limits, looking for one whose data folder holds both actor and mission.
 * Look resolves the starting folder, LookBelow descends from it using ReadFolder, and Keep stores
 * and reports each match. Three budgets are nested, for the search, the part and the place, and
 * the check for an inner one includes those around it. The records of searched and found folders
 * use real paths and are not reset between places or parts, so work done for one place is not
 * repeated for the next.
 */
#include "game_search.h"

#include <algorithm>
#include <system_error>

#include "windows_long_paths.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

// Only `name` is folded, so `lowerCase` must be in lower case already. Folding covers A to Z;
// other UTF-8 bytes have to match exactly.
bool SameNameInAnyCase(std::string_view name, std::string_view lowerCase) {
    if (name.size() != lowerCase.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerCase[i]) return false;
    }
    return true;
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(SystemPath(path), error);
}

// The real folder behind `path`, so that two ways to one folder count as one.
fs::path RealFolder(const fs::path& path) {
    std::error_code error;
    fs::path real = fs::canonical(SystemPath(path), error);
    if (error) real = fs::absolute(path, error).lexically_normal();
    return real;
}

// The folder named `lowerName` among `folder`'s entries, read with a cap on entries.
fs::path FindAmongEntries(const fs::path& folder, std::string_view lowerName,
                          std::size_t entryCap) {
    // The system lists entries in no set order, so if two folder names differ only in letter case,
    // the first one listed is returned.
    std::error_code error;
    fs::directory_iterator it(SystemPath(folder), fs::directory_options::skip_permission_denied,
                              error);
    std::size_t seen = 0;
    for (const fs::directory_iterator end; !error && it != end && seen < entryCap;
         it.increment(error), ++seen) {
        const fs::path entry = folder / it->path().filename();
        if (SameNameInAnyCase(entry.filename().u8string(), lowerName) && IsFolder(entry))
            return entry;
    }
    return {};
}

}  // namespace

GameSearch::GameSearch(const SearchLimits& limits)
    : m_limits(limits),
      m_deadline(std::chrono::steady_clock::now() + limits.time),
      m_partFoldersEnd(limits.foldersInAll),
      m_partDeadline(m_deadline) {}

void GameSearch::BeginPart(std::size_t partsLeft) {
    BeginPlace();
    if (partsLeft == 0) partsLeft = 1;
    const std::size_t foldersLeft =
        m_limits.foldersInAll > m_foldersRead ? m_limits.foldersInAll - m_foldersRead : 0;
    // With 40000 folders and 7 parts, the first part ends at 5714. If it reads only 100, the
    // second gets 39900 / 6 = 6650 and ends at 6750.
    m_partFoldersEnd = m_foldersRead + foldersLeft / partsLeft;
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::steady_clock::duration share =
        (m_deadline - now) / static_cast<std::chrono::steady_clock::rep>(partsLeft);
    // Past the deadline the share would be negative, so the deadline itself is used.
    m_partDeadline = now < m_deadline ? now + share : m_deadline;
}

void GameSearch::BeginPlace() {
    m_foldersReadInPlace = 0;
}

bool GameSearch::Stopped() {
    // Once set this stays set, so a search that was cancelled does not resume if the flag is
    // cleared.
    if (m_stopped) return true;
    if (m_foldersRead >= m_limits.foldersInAll ||
        (m_limits.cancel && m_limits.cancel->load()) ||
        std::chrono::steady_clock::now() >= m_deadline)
        m_stopped = true;
    return m_stopped;
}

bool GameSearch::PartSpent() {
    return Stopped() || m_foldersRead >= m_partFoldersEnd ||
           std::chrono::steady_clock::now() >= m_partDeadline;
}

bool GameSearch::PlaceSpent() {
    return PartSpent() || m_foldersReadInPlace >= m_limits.foldersPerPlace;
}

bool GameSearch::ReadFolder(const fs::path& folder, std::vector<Entry>& entries) {
    // False comes only from the limits. A folder that cannot be opened still counts as read and
    // gives true with no entries.
    if (PlaceSpent()) return false;
    ++m_foldersRead;
    ++m_foldersReadInPlace;
    std::error_code error;
    fs::directory_iterator it(SystemPath(folder), fs::directory_options::skip_permission_denied,
                              error);
    std::size_t seen = 0;
    for (const fs::directory_iterator end; !error && it != end && seen < m_limits.entriesPerFolder;
         it.increment(error), ++seen) {
        std::error_code statusError;
        if (!it->is_directory(statusError)) continue;  // follows links: a link to a folder counts
        // Named from `folder`, as given, rather than in the form handed to the system.
        const fs::path name = it->path().filename();
        entries.push_back({folder / name, name.u8string(), it->is_symlink(statusError)});
    }
    // Makes the order of the walk repeatable. The cap is applied before this and counts plain
    // files too, so in a folder above the cap the system's order decides which entries are seen.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return true;
}

std::vector<fs::path> GameSearch::Subfolders(const fs::path& folder) {
    std::vector<Entry> entries;
    std::vector<fs::path> folders;
    if (folder.empty() || !ReadFolder(folder, entries)) return folders;
    for (const Entry& entry : entries) folders.push_back(entry.path);
    return folders;
}

fs::path GameSearch::Subfolder(const fs::path& folder, std::string_view name) {
    // The exact spelling costs no folder read, but time: a slow disk counts against the part.
    if (folder.empty() || PartSpent()) return {};
    const fs::path exact = folder / fs::u8path(name);
    if (IsFolder(exact)) return exact;
    // The place's share matters only from here on, where the folder has to be read; the exact
    // spelling was tried without using any of it.
    if (PlaceSpent()) return {};
    ++m_foldersRead;
    ++m_foldersReadInPlace;
    return FindAmongEntries(folder, LowerCase(name), m_limits.entriesPerFolder);
}

void GameSearch::Look(const fs::path& folder, int depth, const std::string& place) {
    if (folder.empty()) return;
    std::error_code error;
    // A starting folder that is a link already uses up the one link allowed on the way down.
    LookBelow(folder, RealFolder(folder), depth, place,
              fs::is_symlink(SystemPath(folder), error));
}

void GameSearch::LookBelow(const fs::path& folder, const fs::path& real, int depth,
                           const std::string& place, bool linkFollowed) {
    // A folder already searched as deep is not read again: this also ends link loops.
    const auto searched = m_searched.find(real);
    // Depth decides: a folder searched with depth 0 is searched again when met with depth 2,
    // because its subfolders were not visited the first time.
    if (searched != m_searched.end() && searched->second >= depth) return;
    m_searched[real] = depth;

    std::vector<Entry> entries;
    if (!ReadFolder(folder, entries)) return;
    for (const Entry& entry : entries) {
        // The loop goes on after a data folder that does not match, as a case-sensitive disk can
        // hold both "Data" and "data".
        if (!SameNameInAnyCase(entry.name, "data")) continue;
        if (!Subfolder(entry.path, "actor").empty() && !Subfolder(entry.path, "mission").empty()) {
            Keep(folder, real, place);
            return;  // a game's own folders hold no other game
        }
    }
    // The check for a game comes before this, so folders at the last level are still tested.
    if (depth <= 0) return;
    for (const Entry& entry : entries) {
        if (entry.isLink && linkFollowed) continue;  // one link on the way down at most
        // Only a link needs asking where it leads; any other folder is where its parent is.
        const fs::path entryReal = entry.isLink ? RealFolder(entry.path) : real / entry.path.filename();
        LookBelow(entry.path, entryReal, depth - 1, place, linkFollowed || entry.isLink);
        // Without this, the remaining entries would be recorded in m_searched although their reads
        // are refused, and a later place would pass them over.
        if (PlaceSpent()) return;
    }
}

void GameSearch::Keep(const fs::path& folder, const fs::path& real, const std::string& place) {
    if (!m_foundReal.insert(real).second) return;
    m_found.push_back({folder, place});
    // The reference points into m_found, which may move its elements at the next find, so a
    // receiver must copy what it wants to keep.
    if (m_limits.found) m_limits.found(m_found.back());
}

}  // namespace corvantis
