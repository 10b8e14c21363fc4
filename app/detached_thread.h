#pragma once

#include <functional>

namespace corvantis {

// Runs `task` on a thread of its own that nobody waits for. Throws std::system_error when the
// system cannot make one.
//
// On Windows the thread is the system's own: under Wine a thread made through the C++ library's
// pthreads layer now and then never starts, which would leave a game search waiting forever.
void StartDetachedThread(std::function<void()> task);

}  // namespace corvantis
