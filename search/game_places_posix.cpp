/*
 * Takes the home folder and the Wine prefix from the user's environment and passes them to
 * FindGamesOnLinux.
 */
#include "game_places.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace corvantis {

std::vector<FoundGame> FindInstalledGames(const SearchLimits& limits) {
    LinuxGamePlaces places;
    // Only an absolute HOME counts; otherwise the user's entry in the password database is asked.
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        places.home = home;
    } else if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) {
        places.home = entry->pw_dir;
    }
    if (const char* prefix = std::getenv("WINEPREFIX"); prefix && *prefix == '/')
        places.winePrefix = prefix;
    return FindGamesOnLinux(places, limits);
}

}  // namespace corvantis
