/*
 * Runs a task on a Win32 thread, handing it over as a heap copy that the new thread deletes.
 */
#include "detached_thread.h"

#include <windows.h>

#include <memory>
#include <system_error>
#include <utility>

namespace corvantis {

namespace {

DWORD WINAPI RunTask(void* parameter) {
    const std::unique_ptr<std::function<void()>> task(
        static_cast<std::function<void()>*>(parameter));
    (*task)();
    return 0;
}

}  // namespace

void StartDetachedThread(std::function<void()> task) {
    // Stays owned here until CreateThread has succeeded, so the throw below frees it.
    auto owned = std::make_unique<std::function<void()>>(std::move(task));
    const HANDLE thread = CreateThread(nullptr, 0, RunTask, owned.get(), 0, nullptr);
    if (thread == nullptr)
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                "CreateThread");
    owned.release();  // the thread owns it now
    // Closing the handle does not stop the thread.
    CloseHandle(thread);
}

}  // namespace corvantis
