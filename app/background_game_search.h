#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game_folder_question.h"

namespace corvantis {

// A game search on a thread of its own, so that the window never waits for the disk; its result
// comes back on the window's thread. A search that fails has found nothing. Whoever started it
// never waits for it either: once this object is gone, the search is told to stop and nothing more
// is posted, however long it still takes (a post under way when it goes is finished first, and its
// task then does nothing).
class BackgroundGameSearch {
public:
    // Runs `task` on the window's thread, later (the window's own event queue).
    using PostFunction = std::function<void(std::function<void()> task)>;
    using FoundFunction = std::function<void(std::vector<FoundGame> found)>;

    // Starts `findGames`; `found` runs on the window's thread, through `post`, when it has ended,
    // unless this object is gone by then.
    BackgroundGameSearch(FindGamesFunction findGames, PostFunction post, FoundFunction found);
    ~BackgroundGameSearch();
    BackgroundGameSearch(const BackgroundGameSearch&) = delete;
    BackgroundGameSearch& operator=(const BackgroundGameSearch&) = delete;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

}  // namespace corvantis
