#include "exception_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "window_test_support.h"

namespace corvantis {
namespace {

// What the error box showed, read by a second thread that then presses its OK button.
struct ShownBox {
    bool found = false;
    std::vector<std::wstring> texts;
};

// The error box of this process (CTest runs other test processes beside this one).
HWND FindErrorBox() {
    struct Search {
        HWND found;
    } search{nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            wchar_t className[16] = {};
            GetClassNameW(window, className, 16);
            if (process == GetCurrentProcessId() && std::wstring(className) == L"#32770" &&
                test::WindowText(window) == L"CV Character Creator" && IsWindowVisible(window)) {
                reinterpret_cast<Search*>(data)->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// What the thread that answers the error box does; made on the test's thread.
std::function<void()> AnswerErrorBox(ShownBox& shown) {
    const DWORD testThread = GetCurrentThreadId();
    return [&shown, testThread] {
        HWND box = nullptr;
        shown.found = test::WaitUntil([&] {
            box = FindErrorBox();
            return box != nullptr;
        });
        if (!shown.found) {
            // Whatever the test thread waits in ends on a quit message, so the test fails
            // rather than hangs.
            PostThreadMessageW(testThread, WM_QUIT, 0, 0);
            return;
        }
        shown.texts = test::ChildTexts(box);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    };
}

bool Contains(const std::vector<std::wstring>& texts, const std::wstring& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(RunGuarded, ShowsAnEscapingExceptionsMessageUnderTheApplicationTitle) {
    ShownBox shown;
    test::SystemThread answer(AnswerErrorBox(shown));
    bool ranBefore = false;
    const bool ranThrough = RunGuarded(nullptr, [&] {
        ranBefore = true;
        throw std::runtime_error("Disk full: \xC3\xA9tat");
    });
    answer.Join();
    EXPECT_FALSE(ranThrough);
    EXPECT_TRUE(ranBefore) << "what the handler did before the exception stays done";
    ASSERT_TRUE(shown.found);
    EXPECT_TRUE(Contains(shown.texts, L"Disk full: \u00E9tat"));
}

TEST(RunGuarded, ShowsAnExceptionOutsideTheStandardFamilyToo) {
    ShownBox shown;
    test::SystemThread answer(AnswerErrorBox(shown));
    const bool ranThrough = RunGuarded(nullptr, [] { throw 42; });
    answer.Join();
    EXPECT_FALSE(ranThrough);
    EXPECT_TRUE(shown.found);
}

TEST(RunGuarded, RunsAHandlerThroughWithoutABox) {
    int calls = 0;
    EXPECT_TRUE(RunGuarded(nullptr, [&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(FindErrorBox(), nullptr);
}

}  // namespace
}  // namespace corvantis
