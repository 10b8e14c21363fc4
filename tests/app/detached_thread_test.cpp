#include "detached_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace corvantis {
namespace {

// Under Wine a thread made through the C++ library's pthreads layer failed to start about once in
// ten to twenty thousand; ten thousand in a row showed such a loss in half the runs.
TEST(StartDetachedThread, EveryTaskRunsOnAThreadOfItsOwn) {
    constexpr int kTasks = 10000;
    struct Count {
        std::mutex mutex;
        std::condition_variable changed;
        int ran = 0;
        int onCaller = 0;
    };
    const auto count = std::make_shared<Count>();
    const std::thread::id caller = std::this_thread::get_id();
    for (int i = 0; i < kTasks; ++i) {
        StartDetachedThread([count, caller] {
            const std::lock_guard<std::mutex> lock(count->mutex);
            ++count->ran;
            if (std::this_thread::get_id() == caller) ++count->onCaller;
            count->changed.notify_all();
        });
    }
    std::unique_lock<std::mutex> lock(count->mutex);
    count->changed.wait_for(lock, std::chrono::seconds(30), [&] { return count->ran == kTasks; });
    EXPECT_EQ(count->ran, kTasks);
    EXPECT_EQ(count->onCaller, 0);
}

TEST(StartDetachedThread, TheTaskIsGoneOnceItHasRun) {
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    StartDetachedThread([held = std::move(held)] { ++*held; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!watch.expired() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace corvantis
