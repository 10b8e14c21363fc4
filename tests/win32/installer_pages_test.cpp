// The installer and the uninstaller as a player goes through their pages, under Wine: the finish
// page runs the program; while it runs neither of them changes a file; the uninstaller never
// reports success with a file left, says what stays on the computer and where, and removes that
// too only when asked.
#include <windows.h>

#include <shlobj.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "main_window.h"
#include "program_identity.h"
#include "wide_text.h"
#include "window_test_support.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;

// Without blanks: NSIS reads /D= and _?= only unquoted.
constexpr wchar_t kFolder[] = L"C:\\CorvantisPagesTest";
constexpr wchar_t kUninstallKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\corvantis-character-creator";
constexpr wchar_t kSetupCaption[] = L"Corvantis Character Creator Setup";
constexpr wchar_t kUninstallCaption[] = L"Corvantis Character Creator Uninstall";
// Where NSIS wizards keep their Next button (also Install, Uninstall, Finish and Close).
constexpr int kNextButtonId = 1;
// The exit code of an installer or uninstaller that stopped before it was done.
constexpr DWORD kNotDone = 2;

// A process this test started; ended at the end of the test if it still runs.
struct Started {
    PROCESS_INFORMATION info{};
    Started() = default;
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;
    ~Started() {
        if (!info.hProcess) return;
        if (WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(info.hProcess, 99);
        CloseHandle(info.hProcess);
        CloseHandle(info.hThread);
    }
    DWORD Wait() const {
        DWORD exitCode = 99;
        if (WaitForSingleObject(info.hProcess, 60000) == WAIT_OBJECT_0)
            GetExitCodeProcess(info.hProcess, &exitCode);
        return exitCode;
    }
};

void Start(Started& process, std::wstring commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process.info))
        << GetLastError();
}

DWORD RunToEnd(const std::wstring& commandLine) {
    Started process;
    Start(process, commandLine);
    return process.Wait();
}

std::wstring Quoted(const std::wstring& path) {
    return L"\"" + path + L"\"";
}

// A visible top-level window of any process with that caption (NSIS ends its captions with a
// blank); nullptr when there is none.
HWND FindTopWindow(const wchar_t* caption) {
    struct Search {
        std::wstring caption;
        HWND found;
    } search{caption, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            std::wstring text = test::WindowText(window);
            while (!text.empty() && text.back() == L' ') text.pop_back();
            if (IsWindowVisible(window) && text == s->caption) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The same, once there is one.
HWND WaitForWindow(const wchar_t* caption) {
    HWND found = nullptr;
    test::WaitUntil([&] { return (found = FindTopWindow(caption)) != nullptr; });
    return found;
}

// Ends the installer or uninstaller a failed check left showing, with any box of its: its
// process (started by this test, or by one this test started) would hold the test's output open.
struct WizardsEnded {
    WizardsEnded() = default;
    WizardsEnded(const WizardsEnded&) = delete;
    WizardsEnded& operator=(const WizardsEnded&) = delete;
    ~WizardsEnded() {
        for (const wchar_t* caption : {kSetupCaption, kUninstallCaption}) {
            const HWND left = FindTopWindow(caption);
            if (!left) continue;
            DWORD id = 0;
            GetWindowThreadProcessId(left, &id);
            if (const HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id)) {
                TerminateProcess(process, 99);
                WaitForSingleObject(process, 5000);
                CloseHandle(process);
            }
        }
    }
};

// The captions of the visible top-level windows, for a failure's message.
std::wstring TopWindowCaptions() {
    std::wstring captions;
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            if (IsWindowVisible(window))
                *reinterpret_cast<std::wstring*>(data) += L"[" + test::WindowText(window) + L"] ";
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&captions));
    return captions;
}

// The visible control at any depth of `window` whose text is `text`.
HWND FindControl(HWND window, const std::wstring& text) {
    struct Search {
        const std::wstring* text;
        HWND found;
    } search{&text, nullptr};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            if (IsWindowVisible(child) && test::WindowText(child) == *s->text) {
                s->found = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Every visible text of `window`'s controls, one line each.
std::wstring PageTexts(HWND window) {
    std::wstring texts;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            if (IsWindowVisible(child))
                *reinterpret_cast<std::wstring*>(data) += test::WindowText(child) + L"\n";
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

// Presses the wizard's Next button once it reads `caption` and can be pressed: the wizard is told
// of the click as a click tells it (a button's own click simulation depends on the mouse capture,
// which the windows of other programs may hold).
::testing::AssertionResult PressNext(HWND wizard, const std::wstring& caption) {
    const HWND next = GetDlgItem(wizard, kNextButtonId);
    if (!test::WaitUntil(
            [&] { return test::WindowText(next) == caption && IsWindowEnabled(next); }))
        return ::testing::AssertionFailure()
               << "the Next button reads \"" << Narrow(test::WindowText(next)) << "\"";
    PostMessageW(wizard, WM_COMMAND, MAKEWPARAM(kNextButtonId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(next));
    return ::testing::AssertionSuccess();
}

bool Checked(HWND box) {
    return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool Listed() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_READ | KEY_WOW64_64KEY, &key) !=
        ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// The program's window, of the process the installer started.
HWND WaitForProgramWindow() {
    HWND found = nullptr;
    test::WaitUntil([&] {
        found = FindWindowW(MainWindow::ClassName(), L"Corvantis Character Creator");
        return found && IsWindowVisible(found);
    });
    return found;
}

bool RunningMarkHeld() {
    const HANDLE mark = OpenMutexW(SYNCHRONIZE, FALSE, Widen(kRunningProgramMark).c_str());
    if (mark) CloseHandle(mark);
    return mark != nullptr;
}

// The player's settings and kept copies, as the program keeps them; put aside while the test runs
// and put back after it.
class PlayersData {
public:
    PlayersData() {
        wchar_t local[MAX_PATH] = {};
        SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, local);
        m_folder = fs::path(local) / L"corvantis-character-creator";
        m_aside = fs::path(local) / L"corvantis-character-creator.before-test";
        std::error_code error;
        if (fs::exists(m_folder)) fs::rename(m_folder, m_aside, error);
        fs::create_directories(m_folder / L"replaced" / L"2026-01-01 Smith", error);
        std::ofstream(m_folder / L"settings.ini") << "[General]\r\n";
        std::ofstream(m_folder / L"replaced" / L"2026-01-01 Smith" / L"Smith.act") << "x";
    }
    ~PlayersData() {
        std::error_code error;
        fs::remove_all(m_folder, error);
        if (fs::exists(m_aside)) fs::rename(m_aside, m_folder, error);
    }
    const fs::path& Folder() const { return m_folder; }

private:
    fs::path m_folder;
    fs::path m_aside;
};

TEST(InstallerPages, RunTheProgramKeepItsFilesWhileItRunsAndRemoveThePlayersDataOnlyWhenAsked) {
    std::error_code error;
    fs::remove_all(kFolder, error);
    const PlayersData data;
    const WizardsEnded ended;

    // Setup: the licence, the folder, the files, then the finish page, which runs the program.
    Started setup;
    Start(setup, Quoted(CC_SETUP_PATH) + L" /D=" + kFolder);
    const HWND wizard = WaitForWindow(kSetupCaption);
    ASSERT_NE(wizard, nullptr) << Narrow(TopWindowCaptions());
    ASSERT_TRUE(PressNext(wizard, L"I &Agree"));
    ASSERT_TRUE(PressNext(wizard, L"&Install"));
    HWND run = nullptr;
    ASSERT_TRUE(test::WaitUntil([&] {
        run = FindControl(wizard, L"Run Corvantis Character Creator");
        return run != nullptr;
    })) << Narrow(PageTexts(wizard));
    EXPECT_TRUE(Checked(run));
    ASSERT_TRUE(PressNext(wizard, L"&Finish"));
    EXPECT_EQ(setup.Wait(), 0u);
    EXPECT_TRUE(fs::exists(fs::path(kFolder) / L"corvantis-character-creator.exe"));
    EXPECT_TRUE(Listed());

    const HWND program = WaitForProgramWindow();
    ASSERT_NE(program, nullptr);
    DWORD programId = 0;
    GetWindowThreadProcessId(program, &programId);
    const HANDLE programProcess = OpenProcess(SYNCHRONIZE, FALSE, programId);
    ASSERT_TRUE(test::WaitUntil(RunningMarkHeld));

    // While it runs, neither the installer nor the uninstaller touches a file, and the uninstaller
    // does not report success: silently both end at once with their "not done" exit code.
    const std::wstring uninstaller = std::wstring(kFolder) + L"\\Uninstall.exe";
    EXPECT_EQ(RunToEnd(Quoted(CC_SETUP_PATH) + L" /S /D=" + kFolder), kNotDone);
    EXPECT_EQ(RunToEnd(Quoted(uninstaller) + L" /S _?=" + kFolder), kNotDone);
    for (const wchar_t* file :
         {L"corvantis-character-creator.exe", L"Uninstall.exe", L"README.txt", L"LICENSE.txt"})
        EXPECT_TRUE(fs::exists(fs::path(kFolder) / file)) << Narrow(file);
    EXPECT_TRUE(Listed());

    // The player ends the program (it asks where the game is first: it runs from its own folder).
    if (const HWND question = FindWindowW(nullptr, L"Where is the game?"))
        PostMessageW(question, WM_CLOSE, 0, 0);
    test::WaitUntil([] { return FindWindowW(nullptr, L"Where is the game?") == nullptr; });
    PostMessageW(program, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(programProcess, 20000), WAIT_OBJECT_0);
    CloseHandle(programProcess);
    EXPECT_FALSE(RunningMarkHeld());

    // A file another program holds open cannot go: the uninstaller says so and keeps its entry
    // and itself, so the player can try again once that program has let the file go.
    const HANDLE held = CreateFileW((std::wstring(kFolder) + L"\\README.txt").c_str(), GENERIC_READ,
                                    FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(RunToEnd(Quoted(uninstaller) + L" /S _?=" + kFolder), kNotDone);
    CloseHandle(held);
    EXPECT_TRUE(fs::exists(fs::path(kFolder) / L"README.txt"));
    EXPECT_TRUE(fs::exists(uninstaller));
    EXPECT_TRUE(Listed());

    // The uninstaller names what stays and where, with a box, off, that removes it too.
    Started uninstall;
    Start(uninstall, Quoted(uninstaller));
    const HWND remover = WaitForWindow(kUninstallCaption);
    ASSERT_NE(remover, nullptr);
    HWND removeData = nullptr;
    ASSERT_TRUE(test::WaitUntil([&] {
        removeData = FindControl(remover, L"&Remove the settings and the kept copies too");
        return removeData != nullptr;
    })) << Narrow(PageTexts(remover));
    const std::wstring texts = PageTexts(remover);
    EXPECT_NE(texts.find(L"stay on this computer"), std::wstring::npos) << Narrow(texts);
    EXPECT_NE(texts.find(data.Folder().wstring()), std::wstring::npos) << Narrow(texts);
    EXPECT_NE(texts.find(kFolder), std::wstring::npos) << Narrow(texts);
    EXPECT_FALSE(Checked(removeData));
    // Ticked (the page reads the box when it is left).
    SendMessageW(removeData, BM_SETCHECK, BST_CHECKED, 0);
    ASSERT_TRUE(PressNext(remover, L"&Uninstall"));
    // The wizard shows every page's Next button enabled before the page starts; the files page
    // then disables it while it works. A click in that moment is lost: Close is pressed once the
    // page says it is done.
    ASSERT_TRUE(test::WaitUntil([&] {
        return PageTexts(remover).find(L"\nCompleted\n") != std::wstring::npos;
    })) << Narrow(PageTexts(remover));
    ASSERT_TRUE(PressNext(remover, L"&Close")) << Narrow(TopWindowCaptions() + PageTexts(remover));
    ASSERT_TRUE(test::WaitUntil([&] { return !IsWindow(remover); }))
        << Narrow(TopWindowCaptions() + PageTexts(remover));

    EXPECT_TRUE(test::WaitUntil([] { return !fs::exists(kFolder); }));
    EXPECT_FALSE(Listed());
    EXPECT_FALSE(fs::exists(data.Folder()));
}

}  // namespace
}  // namespace corvantis
