/*
 * Runs the task on a std::thread, detached before its destructor runs.
 */
#include "detached_thread.h"

#include <thread>
#include <utility>

namespace corvantis {

void StartDetachedThread(std::function<void()> task) {
    std::thread(std::move(task)).detach();
}

}  // namespace corvantis
