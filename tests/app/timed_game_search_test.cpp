/*
 * Checks that FindGamesWithin runs a search function under a deadline and hands back the games
 * found, with a flag telling whether the search ended in time. A search has two ways to deliver:
 * its return value, and the limits.found callback, which counts even if the search later throws or
 * hangs. In the other direction limits.cancel tells the search to stop. A search that hangs can
 * outlive the call, so whatever it uses must live as long as it does.
 */
#include "timed_game_search.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "../files/temp_game_folder.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Drops the source labels, so the tests compare folders and their order only.
std::vector<fs::path> Folders(const std::vector<FoundGame>& games) {
    std::vector<fs::path> folders;
    for (const FoundGame& game : games) folders.push_back(game.folder);
    return folders;
}

TEST(FindGamesWithin, GivesWhatTheSearchFoundWhenItEndsInTime) {
    const struct {
        const char* name;
        SearchFunction search;
        std::vector<fs::path> found;
    } rows[] = {
        {"found two",
         [](const SearchLimits&) {
             return std::vector<FoundGame>{{"/a", "Steam library"}, {"/b", "Lutris"}};
         },
         {"/a", "/b"}},
        {"found none", [](const SearchLimits&) { return std::vector<FoundGame>{}; }, {}},
        // A search that fails keeps what it had told before it failed.
        {"failed",
         [](const SearchLimits& limits) -> std::vector<FoundGame> {
             limits.found({"/a", "Lutris"});
             throw std::runtime_error("disk gone");
         },
         {"/a"}},
    };
    // The 20 seconds are only an upper bound, as these searches end at once. A search that throws
    // still counts as complete, because it ended before the deadline.
    for (const auto& row : rows) {
        const GamesFound found =
            FindGamesWithin({}, Clock::now() + std::chrono::seconds(20), row.search);
        EXPECT_TRUE(found.complete) << row.name;
        EXPECT_EQ(Folders(found.games), row.found) << row.name;
    }
}

TEST(FindGamesWithin, ACancelFromOutsideIsPassedOn) {
    std::atomic<bool> cancel{true};
    SearchLimits limits;
    limits.cancel = &cancel;
    const GamesFound found = FindGamesWithin(
        limits, Clock::now() + std::chrono::seconds(20), [](const SearchLimits& own) {
            while (!own.cancel->load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return std::vector<FoundGame>{{"/a", "Lutris"}};
        });
    EXPECT_TRUE(found.complete);
    EXPECT_EQ(Folders(found.games), std::vector<fs::path>{"/a"});
}

TEST(FindGamesWithin, SearchDeadlineIsTheSearchesTimeAndASecond) {
    SearchLimits limits;
    limits.time = std::chrono::milliseconds(300);
    // The deadline is 300 ms + 1000 ms = 1300 ms after a moment between the two clock readings.
    // Measured from the earlier reading it is at least that far off, and from the later one at
    // most.
    const Clock::time_point before = Clock::now();
    const Clock::time_point deadline = SearchDeadline(limits);
    EXPECT_GE(deadline - before, std::chrono::milliseconds(1300));
    EXPECT_LE(deadline - Clock::now(), std::chrono::milliseconds(1300));
}

#ifndef _WIN32
// A search stuck in a system call that does not return (here: opening a pipe nobody writes to)
// is not waited for past the deadline; what it found before is kept, and it is told to stop.
TEST(FindGamesWithin, StopsWaitingAtTheDeadlineForASearchStuckInASystemCall) {
    testing::TempFolder scratch;
    const fs::path pipe = scratch.path() / "libraryfolders.vdf";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The search may still be running when FindGamesWithin returns, so it shares ownership of the
    // promise and copies the path instead of referring to locals.
    auto cancelSeen = std::make_shared<std::promise<bool>>();
    std::future<bool> stopped = cancelSeen->get_future();

    const Clock::time_point start = Clock::now();
    const GamesFound found = FindGamesWithin(
        {}, start + std::chrono::milliseconds(300),
        [pipe, cancelSeen](const SearchLimits& limits) {
            limits.found({"/before", "Wine prefix ~/.wine"});
            const int fd = ::open(pipe.c_str(), O_RDONLY);  // waits for a writer
            if (fd >= 0) ::close(fd);
            cancelSeen->set_value(limits.cancel->load());
            return std::vector<FoundGame>{{"/before", "Wine prefix ~/.wine"}, {"/after", "x"}};
        });
    const auto waited = Clock::now() - start;
    EXPECT_FALSE(found.complete);
    // "/after" is only in the return value, which comes after the deadline, so it must not show up
    // here.
    EXPECT_EQ(Folders(found.games), std::vector<fs::path>{"/before"});
    EXPECT_GE(waited, std::chrono::milliseconds(300));
    EXPECT_LT(waited, std::chrono::seconds(5));

    // Let the search go: a writer opens the pipe, and the search sees it was told to stop.
    for (int tries = 0; tries < 200; ++tries) {
        // A non-blocking open for writing fails while no reader has the pipe open, so it is tried
        // for about 2 seconds, 200 times 10 ms. Once it succeeds, the reader's blocked open can
        // return.
        const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
            ::close(writer);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(stopped.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(stopped.get());
}
#endif

}  // namespace
}  // namespace corvantis
