#include "timed_game_search.h"

#include "detached_thread.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>

namespace corvantis {

namespace {

// What the search's thread and the waiting thread both hold: the search may outlive the wait.
struct SearchState {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::vector<FoundGame> found;
    std::atomic<bool> cancel{false};
};

}  // namespace

GamesFound FindGamesWithin(const SearchLimits& limits,
                           std::chrono::steady_clock::time_point deadline, SearchFunction search) {
    const auto state = std::make_shared<SearchState>();
    SearchLimits own = limits;
    own.cancel = &state->cancel;
    own.found = [state](const FoundGame& game) {
        const std::lock_guard<std::mutex> lock(state->mutex);
        state->found.push_back(game);
    };
    StartDetachedThread([state, own = std::move(own), search = std::move(search)] {
        std::vector<FoundGame> games;
        bool failed = false;
        try {
            games = search(own);
        } catch (...) {
            failed = true;  // what it had found before it failed still counts
        }
        const std::lock_guard<std::mutex> lock(state->mutex);
        if (!failed) state->found = std::move(games);
        state->done = true;
        state->ended.notify_all();
    });

    // In short steps, so that a cancel from outside is passed on soon.
    constexpr auto kStep = std::chrono::milliseconds(50);
    std::unique_lock<std::mutex> lock(state->mutex);
    while (!state->done) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) break;
        if (limits.cancel && limits.cancel->load()) state->cancel = true;
        state->ended.wait_until(lock, std::min(deadline, now + kStep));
    }
    if (!state->done) state->cancel = true;
    return {state->found, state->done};
}

std::chrono::steady_clock::time_point SearchDeadline(const SearchLimits& limits) {
    return std::chrono::steady_clock::now() + limits.time + std::chrono::seconds(1);
}

}  // namespace corvantis
