// The real corvantis-character-creator.exe, started as a separate process: its window appears,
// and closing it ends the program with exit code 0.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "main_window.h"
#include "window_test_support.h"

namespace corvantis {
namespace {

struct Process {
    PROCESS_INFORMATION info{};
    ~Process() {
        if (info.hProcess) {
            if (WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT)
                TerminateProcess(info.hProcess, 99);
            CloseHandle(info.hProcess);
            CloseHandle(info.hThread);
        }
    }
};

HWND FindProgramWindow(DWORD processId) {
    struct Search {
        DWORD processId;
        HWND found;
    } search{processId, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t className[64] = {};
            GetClassNameW(window, className, 64);
            if (owner == s->processId && std::wstring(className) == MainWindow::ClassName() &&
                IsWindowVisible(window)) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

TEST(Program, ShowsItsWindowAndEndsWithExitCodeZeroWhenClosed) {
    std::wstring commandLine = L"\"" CC_PROGRAM_PATH L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    Process program;
    ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &program.info))
        << GetLastError();

    HWND window = nullptr;
    ASSERT_TRUE(test::WaitUntil([&] {
        window = FindProgramWindow(program.info.dwProcessId);
        return window != nullptr;
    }));
    EXPECT_EQ(test::WindowText(window), L"Corvantis Character Creator");
    EXPECT_NE(GetMenu(window), nullptr);

    PostMessageW(window, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(program.info.hProcess, 20000), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeProcess(program.info.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
}

}  // namespace
}  // namespace corvantis
