#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace corvantis {

// An installation of the game found on this machine, and where it was found, as the list of
// found folders names it ("Steam library", "Proton prefix 2211", "Wine prefix ~/.wine"), UTF-8.
struct FoundGame {
    std::filesystem::path folder;
    std::string place;
};

// How far a search goes. The places searched are players' home folders and drives, which may be
// huge, slow (network drives) or full of links: every search ends in bounded time.
struct SearchLimits {
    std::size_t foldersPerPlace = 4000;    // folders read inside one place (a prefix, a library)
    std::size_t foldersInAll = 40000;      // folders read in the whole search
    std::size_t entriesPerFolder = 10000;  // entries of one folder looked at
    std::chrono::milliseconds time{5000};
    const std::atomic<bool>* cancel = nullptr;  // set by another thread: stop soon
    // Told of each game as soon as it is found, on the search's thread, so that whoever stops
    // waiting for a search still has what it found so far.
    std::function<void(const FoundGame&)> found = nullptr;
};

// One bounded search over several places. Links to folders are followed, but at most one on any
// path down from a place, and no folder is read twice, so links cannot loop. Folders that cannot
// be read are passed over without a word.
class GameSearch {
public:
    explicit GameSearch(const SearchLimits& limits = {});

    // Starts one of the `partsLeft` parts of the search still to come (one kind of place: the
    // Wine prefixes, ~/Games, Steam's libraries...). It gets an even share of the folders and
    // the time the search has left, so that one crowded part cannot use up what the parts
    // after it need; what it leaves unused goes to those after it.
    void BeginPart(std::size_t partsLeft);

    // Starts a new place with its own share of folders to read, within the part's.
    void BeginPlace();

    // Looks for games in `folder` and down to `depth` levels below it; a game's own folder is
    // not searched further. Found games are kept with `place`, each folder once.
    void Look(const std::filesystem::path& folder, int depth, const std::string& place);

    // The folders inside `folder` (links to folders too), sorted by name; one folder read.
    std::vector<std::filesystem::path> Subfolders(const std::filesystem::path& folder);

    // The folder named `name` inside `folder`, in any letter case (the exact spelling first),
    // counted against the limits; empty when there is none. Reads `folder` only when the exact
    // spelling is not there.
    std::filesystem::path Subfolder(const std::filesystem::path& folder, std::string_view name);

    // Whether the search must stop: a limit was reached or it was cancelled.
    bool Stopped();

    const std::vector<FoundGame>& Found() const { return m_found; }
    std::size_t FoldersRead() const { return m_foldersRead; }

private:
    struct Entry {
        std::filesystem::path path;
        std::string name;
        bool isLink = false;
    };
    // Whether the current part must stop: the search stopped or the part's share is used up.
    bool PartSpent();
    // Whether the current place must stop: the part must, or the place's share is used up.
    bool PlaceSpent();
    // One folder read; false when it cannot be read or the limits say stop.
    bool ReadFolder(const std::filesystem::path& folder, std::vector<Entry>& entries);
    // `real`: the folder with every link on its way resolved, which names it in the maps below.
    void LookBelow(const std::filesystem::path& folder, const std::filesystem::path& real,
                   int depth, const std::string& place, bool linkFollowed);
    void Keep(const std::filesystem::path& folder, const std::filesystem::path& real,
              const std::string& place);

    SearchLimits m_limits;
    std::chrono::steady_clock::time_point m_deadline;
    std::size_t m_foldersRead = 0;
    std::size_t m_foldersReadInPlace = 0;
    // Where the current part's share ends; the whole search's until BeginPart.
    std::size_t m_partFoldersEnd = 0;
    std::chrono::steady_clock::time_point m_partDeadline;
    bool m_stopped = false;
    // Each real folder searched, with the most levels it was searched below.
    std::map<std::filesystem::path, int> m_searched;
    std::set<std::filesystem::path> m_foundReal;
    std::vector<FoundGame> m_found;
};

}  // namespace corvantis
