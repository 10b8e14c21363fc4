// Whether the process that left a temporary file behind may still be writing it, on Windows.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "temporary_files.h"

namespace corvantis {

bool ProcessMayBeRunning(std::uint64_t id) {
    if (id > 0xFFFFFFFFu) return false;
    const HANDLE process =
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
    // ERROR_INVALID_PARAMETER: no process has that number; any other refusal: it runs, out of
    // this user's reach.
    if (!process) return ::GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD exitCode = 0;
    const bool running = !::GetExitCodeProcess(process, &exitCode) || exitCode == STILL_ACTIVE;
    ::CloseHandle(process);
    return running;
}

std::uint64_t CurrentProcessId() {
    return ::GetCurrentProcessId();
}

}  // namespace corvantis
