/*
 * Takes real locks on lock files in a folder of the test's own and checks who gets them: one
 * holder at a time for an operative of a game folder, while a second one is told Busy() once its
 * wait is over. OperativeLockName gives the file name at which two writers meet, so names that
 * should share a lock must give the same one. A lock lasts as long as its OperativeLock object or
 * its process, so scopes, thread ends and a killed child are what release it here.
 */
#include "operative_lock.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "temp_game_folder.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// gtest makes a new fixture for each test, so no test can meet a lock or a lock file left by
// another.
class OperativeLockTest : public ::testing::Test {
protected:
    fs::path Game() const { return m_game.root(); }
    fs::path Locks() const { return m_locks.path(); }

    testing::TempGameFolder m_game;
    testing::TempFolder m_locks;
};

TEST_F(OperativeLockTest, IsSharedByNamesThatDifferOnlyInLetterCase) {
    struct Case {
        const char* first;
        const char* second;
        bool shared;
    };
    // \xfc and \xdc are one letter in two cases, so folding ASCII letters alone would fail here.
    // The blank at the end of "Smith " counts and gives it another lock.
    const Case cases[] = {
        {"Smith", "Smith", true},
        {"Smith", "SMITH", true},
        {"M\xfcller", "M\xdcLLER", true},  // Windows-1252 u-umlaut, small and capital
        {"Smith", "Smyth", false},
        {"Smith", "Smith ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        EXPECT_EQ(OperativeLockName(Game(), c.first) == OperativeLockName(Game(), c.second),
                  c.shared);
    }
    // The same folder by another way; another game folder has locks of its own.
    EXPECT_EQ(OperativeLockName(Game() / "data" / "..", "Smith"), OperativeLockName(Game(), "Smith"));
    testing::TempGameFolder other;
    EXPECT_NE(OperativeLockName(other.root(), "Smith"), OperativeLockName(Game(), "Smith"));
}

TEST_F(OperativeLockTest, LivesInTheRuntimeFolderOrTheTemporaryFolder) {
    const fs::path folder = OperativeLocksFolder();
    EXPECT_FALSE(folder.empty());
#ifndef _WIN32
    // Only a value that starts with a slash is used; when the variable is unset, empty or
    // relative, the temporary folder is expected.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/') {
        EXPECT_EQ(folder, fs::path(runtime));
    } else {
        EXPECT_EQ(folder, fs::temp_directory_path());
    }
#endif
}

// A second writer, in another thread, comes first or second: whoever comes second waits and,
// when the first holds on, is told so; once the first lets go, it gets the lock.
TEST_F(OperativeLockTest, ASecondWriterWaitsThenGivesUpOrGetsIt) {
    for (const bool firstLetsGo : {false, true}) {
        SCOPED_TRACE(firstLetsGo ? "the first lets go" : "the first holds on");
        // taken keeps the second try from starting before the first thread has the lock; done
        // keeps that thread, and so its lock, alive until the second has given up.
        std::promise<void> taken;
        std::promise<void> done;
        std::thread first([&] {
            const OperativeLock lock(Game(), "Smith", 0ms, Locks());
            EXPECT_TRUE(lock.Held());
            taken.set_value();
            if (!firstLetsGo) done.get_future().wait();
            else std::this_thread::sleep_for(50ms);
        });
        taken.get_future().wait();
        const auto start = std::chrono::steady_clock::now();
        // Waits up to 300 ms. The first thread lets go after about 50 ms in one round, which
        // leaves ample time to get the lock, and not at all in the other.
        const OperativeLock second(Game(), "SMITH", 300ms, Locks());
        const auto waited = std::chrono::steady_clock::now() - start;
        if (firstLetsGo) {
            EXPECT_TRUE(second.Held());
        } else {
            EXPECT_FALSE(second.Held());
            EXPECT_TRUE(second.Busy());
            EXPECT_GE(waited, 300ms);
            // Without this the first thread would wait for ever, and so would the join below.
            done.set_value();
        }
        first.join();
    }
}

TEST_F(OperativeLockTest, OtherOperativesDoNotWait) {
    const OperativeLock smith(Game(), "Smith", 0ms, Locks());
    const OperativeLock jones(Game(), "Jones", 0ms, Locks());
    EXPECT_TRUE(smith.Held());
    EXPECT_TRUE(jones.Held());
}

TEST_F(OperativeLockTest, IsFreeAgainOnceReleased) {
    { const OperativeLock lock(Game(), "Smith", 0ms, Locks()); ASSERT_TRUE(lock.Held()); }
    const OperativeLock again(Game(), "Smith", 0ms, Locks());
    EXPECT_TRUE(again.Held());
}

TEST_F(OperativeLockTest, AFolderThatTakesNoLockFileIsReported) {
    // Neither held nor busy is a third outcome: no lock could be tried at all, and Failure() says
    // why.
    const OperativeLock none(Game(), "Smith", 0ms, fs::path());
    EXPECT_FALSE(none.Held());
    EXPECT_FALSE(none.Busy());
    EXPECT_FALSE(none.Failure().empty());
    const OperativeLock missing(Game(), "Smith", 0ms, Locks() / "no such folder");
    EXPECT_FALSE(missing.Held());
    EXPECT_FALSE(missing.Busy());
    EXPECT_NE(missing.Failure().find("lock file"), std::string::npos) << missing.Failure();
}

#ifndef _WIN32
// A program that ends while it holds the lock, killed or not, leaves its lock file behind; the
// file blocks nobody.
TEST_F(OperativeLockTest, AKilledHolderBlocksNobody) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const OperativeLock lock(Game(), "Smith", 0ms, Locks());
        // The child sends its result as one byte through the pipe, since a gtest failure recorded
        // in the child would not reach the parent. The parent's read also waits until the lock has
        // been tried.
        const char held = lock.Held() ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        ::pause();  // until killed
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_FALSE(OperativeLock(Game(), "Smith", 0ms, Locks()).Held());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // SIGKILL ran no destructor in the child, so the system itself let go of the lock. The file
    // still stands and the lock can be taken, so a lock file's existence alone means nothing.
    EXPECT_TRUE(fs::exists(Locks() / OperativeLockName(Game(), "Smith")));
    EXPECT_TRUE(OperativeLock(Game(), "Smith", 0ms, Locks()).Held());
}
#endif

}  // namespace
}  // namespace corvantis
