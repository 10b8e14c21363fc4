#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "game_places.h"

namespace corvantis {

// What a search waited for with a deadline found.
struct GamesFound {
    std::vector<FoundGame> games;
    bool complete = true;  // false: the time was up first; `games` holds what was found by then
};

// A search of this computer's places, bounded by `limits`.
using SearchFunction = std::function<std::vector<FoundGame>(const SearchLimits& limits)>;

// Runs `search` on a thread of its own and waits for it until `deadline` at the latest, so that
// a system call that never returns (a stale network mount, a device) cannot keep the caller
// waiting. When the time is up the search is told to stop and left to end on its own, and the
// games it had found by then are returned. `limits.cancel`, when set, tells the search to stop
// too; `limits.found` is not called.
GamesFound FindGamesWithin(const SearchLimits& limits,
                           std::chrono::steady_clock::time_point deadline,
                           SearchFunction search = FindInstalledGames);

// How long the program waits for a search from now: the search's own time and a second more for
// it to end.
std::chrono::steady_clock::time_point SearchDeadline(const SearchLimits& limits);

}  // namespace corvantis
