#include "background_game_search.h"

#include <atomic>
#include <thread>
#include <utility>

namespace corvantis {

// What the search's thread and the window's thread both hold: the thread may outlive the object
// that started it.
struct BackgroundGameSearch::Shared {
    std::atomic<bool> cancel{false};
    // Read and written on the window's thread only.
    bool abandoned = false;
};

BackgroundGameSearch::BackgroundGameSearch(FindGamesFunction findGames, PostFunction post,
                                           FoundFunction found)
    : m_shared(std::make_shared<Shared>()) {
    std::thread([shared = m_shared, findGames = std::move(findGames), post = std::move(post),
                 found = std::move(found)]() mutable {
        std::vector<FoundGame> games;
        try {
            games = findGames(shared->cancel);
        } catch (...) {
            // A search that fails has found nothing; the player can still browse.
            games.clear();
        }
        post([shared, found = std::move(found), games = std::move(games)]() mutable {
            if (!shared->abandoned) found(std::move(games));
        });
    }).detach();
}

BackgroundGameSearch::~BackgroundGameSearch() {
    m_shared->cancel = true;
    m_shared->abandoned = true;
}

}  // namespace corvantis
