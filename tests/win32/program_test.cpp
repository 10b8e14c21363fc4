// The real corvantis-character-creator.exe, started as a separate process: its window appears,
// and closing it ends the program with exit code 0.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "command_line.h"
#include "command_line_box.h"
#include "main_window.h"
#include "program_identity.h"
#include "wide_text.h"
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

// Whether a program holds the running mark the installer looks for.
bool RunningMarkHeld() {
    const HANDLE mark = OpenMutexW(SYNCHRONIZE, FALSE, Widen(kRunningProgramMark).c_str());
    if (mark) CloseHandle(mark);
    return mark != nullptr;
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
    // The mark by which the installer knows that the program runs, held until it ends.
    EXPECT_TRUE(RunningMarkHeld());

    PostMessageW(window, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(program.info.hProcess, 20000), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeProcess(program.info.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
    EXPECT_FALSE(RunningMarkHeld());
}

// Started from a folder without the game's data and given no game folder, the program asks where
// the game is, over its sheet.
TEST(Program, AsksWhereTheGameIsAtAStartWithoutAGameFolder) {
    std::wstring commandLine = L"\"" CC_PROGRAM_PATH L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    Process program;
    wchar_t temporary[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temporary);  // no data folder there
    ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               temporary, &startup, &program.info))
        << GetLastError();
    struct Search {
        DWORD processId;
        HWND found;
    } search{program.info.dwProcessId, nullptr};
    ASSERT_TRUE(test::WaitUntil([&] {
        EnumWindows(
            [](HWND window, LPARAM data) -> BOOL {
                auto* s = reinterpret_cast<Search*>(data);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                wchar_t caption[64] = {};
                InternalGetWindowText(window, caption, 64);
                if (owner == s->processId && IsWindowVisible(window) &&
                    std::wstring(caption) == L"Where is the game?") {
                    s->found = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    }));
    const HWND sheet = FindProgramWindow(program.info.dwProcessId);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(GetWindow(search.found, GW_OWNER), sheet);
    PostMessageW(search.found, WM_CLOSE, 0, 0);
    ASSERT_TRUE(test::WaitUntil([&] { return !IsWindow(search.found); }));
    PostMessageW(sheet, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(program.info.hProcess, 20000), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeProcess(program.info.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
}

struct Finished {
    DWORD exitCode = 1;
    std::string output;
    std::string error;
};

std::string ReadAll(HANDLE pipe) {
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(pipe, buffer, sizeof(buffer), &got, nullptr) && got > 0) text.append(buffer, got);
    return text;
}

// The program started with `arguments`, its standard output and error led into pipes, as a
// command prompt or a script would start it.
Finished RunWithArguments(const std::wstring& arguments) {
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    HANDLE outRead = nullptr;
    HANDLE outWrite = nullptr;
    HANDLE errRead = nullptr;
    HANDLE errWrite = nullptr;
    CreatePipe(&outRead, &outWrite, &inherit, 0);
    CreatePipe(&errRead, &errWrite, &inherit, 0);
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    std::wstring commandLine = L"\"" CC_PROGRAM_PATH L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    Process program;
    Finished finished;
    const bool started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &program.info);
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    if (started && WaitForSingleObject(program.info.hProcess, 20000) == WAIT_OBJECT_0) {
        GetExitCodeProcess(program.info.hProcess, &finished.exitCode);
        finished.output = ReadAll(outRead);
        finished.error = ReadAll(errRead);
    }
    CloseHandle(outRead);
    CloseHandle(errRead);
    return finished;
}

// Led into a pipe or a file, what the program prints ends its lines as Windows' text files do.
TEST(Program, HelpAndVersionArePrintedAndAnUnusableCommandLineEndsWithStatusTwo) {
    for (const wchar_t* asked : {L"--help", L"/?"}) {
        SCOPED_TRACE(Narrow(asked));
        const Finished help = RunWithArguments(asked);
        EXPECT_EQ(help.exitCode, 0u);
        EXPECT_EQ(help.output, WithLineEnds(HelpText(), "\r\n"));
    }
    const Finished version = RunWithArguments(L"--version");
    EXPECT_EQ(version.exitCode, 0u);
    EXPECT_EQ(version.output, WithLineEnds(VersionText(), "\r\n"));
    for (const wchar_t* unusable : {L"--no-such-option", L"Z:\\no\\such\\folder"}) {
        SCOPED_TRACE(Narrow(unusable));
        const Finished refused = RunWithArguments(unusable);
        EXPECT_EQ(refused.exitCode, static_cast<DWORD>(kUsageExitStatus));
        EXPECT_EQ(refused.output, "");
        EXPECT_NE(refused.error, "");
        EXPECT_EQ(refused.error.find('\n'), refused.error.find("\r\n") + 1) << refused.error;
    }
}

// Started from the desktop, with no console and nothing reading its output, the program shows
// the help in a box: the same words in paragraphs, which the box wraps to its width.
TEST(Program, TheHelpInABoxIsInParagraphs) {
    // Detached from the console this test may have, as a program started from the desktop is.
    FreeConsole();
    std::wstring commandLine = L"\"" CC_PROGRAM_PATH L"\" /?";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;  // none
    Process program;
    ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &program.info))
        << GetLastError();
    HWND box = nullptr;
    ASSERT_TRUE(test::WaitUntil([&] {
        box = FindWindowW(nullptr, Widen(kApplicationTitle).c_str());
        DWORD owner = 0;
        if (box) GetWindowThreadProcessId(box, &owner);
        return box && owner == program.info.dwProcessId && IsWindowVisible(box);
    }));
    std::wstring shown;
    for (const std::wstring& text : test::ChildTexts(box))
        if (text.size() > shown.size()) shown = text;
    EXPECT_EQ(Narrow(shown), HelpBoxText());
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    ASSERT_EQ(WaitForSingleObject(program.info.hProcess, 20000), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeProcess(program.info.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
}

// --find-game prints what the search finds to the console the program was started from, with
// exit status 1 when it finds nothing (as in this Wine folder, which holds no game).
TEST(Program, FindGameReportsWhatTheSearchFoundWithoutAWindow) {
    const Finished found = RunWithArguments(L"--find-game");
    const FindGameReport expected = ReportFoundGames({});
    EXPECT_EQ(found.exitCode, static_cast<DWORD>(expected.exitStatus));
    EXPECT_EQ(found.output, WithLineEnds(expected.standardOutput, "\r\n"));
    EXPECT_EQ(found.error, WithLineEnds(expected.standardError, "\r\n"));
}

}  // namespace
}  // namespace corvantis
