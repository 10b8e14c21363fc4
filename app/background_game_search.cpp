#include "background_game_search.h"

#include "detached_thread.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace corvantis {

// What the search's thread and the window's thread both hold: the thread may outlive the object
// that started it.
struct BackgroundGameSearch::Shared {
    std::atomic<bool> cancel{false};
    // Once set, nothing more is posted: `post` may reach objects gone with the starter.
    std::mutex lock;
    bool abandoned = false;  // set under `lock`, on the window's thread only
};

BackgroundGameSearch::BackgroundGameSearch(FindGamesFunction findGames, PostFunction post,
                                           FoundFunction found)
    : m_shared(std::make_shared<Shared>()) {
    StartDetachedThread([shared = m_shared, findGames = std::move(findGames),
                         post = std::move(post), found = std::move(found)]() mutable {
        std::vector<FoundGame> games;
        try {
            games = findGames(shared->cancel);
        } catch (...) {
            // A search that fails has found nothing; the player can still browse.
            games.clear();
        }
        const std::lock_guard<std::mutex> hold(shared->lock);
        if (shared->abandoned) return;
        post([shared, found = std::move(found), games = std::move(games)]() mutable {
            // On the window's thread, the only one that sets it: abandoned after the post.
            if (!shared->abandoned) found(std::move(games));
        });
    });
}

BackgroundGameSearch::~BackgroundGameSearch() {
    {
        // Waits at most for a post under way, never for the search.
        const std::lock_guard<std::mutex> hold(m_shared->lock);
        m_shared->abandoned = true;
    }
    // Told to stop only once abandoned: a search that ends because it was told finds it so and
    // posts nothing.
    m_shared->cancel = true;
}

}  // namespace corvantis
