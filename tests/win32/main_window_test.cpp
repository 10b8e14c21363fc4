#include "main_window.h"

#include <gtest/gtest.h>

#include "dpi.h"
#include "main_menu.h"
#include "message_loop.h"
#include "window_test_support.h"

namespace corvantis {
namespace {

HINSTANCE ThisProgram() {
    return GetModuleHandleW(nullptr);
}

TEST(MainWindow, CarriesTheCaptionTheIconAndStartsHidden) {
    MainWindow window(ThisProgram());
    ASSERT_TRUE(IsWindow(window.Handle()));
    EXPECT_EQ(test::WindowText(window.Handle()), L"Corvantis Character Creator");
    EXPECT_FALSE(IsWindowVisible(window.Handle()));
    EXPECT_NE(SendMessageW(window.Handle(), WM_GETICON, ICON_SMALL, 0), 0);
    EXPECT_NE(SendMessageW(window.Handle(), WM_GETICON, ICON_BIG, 0), 0);
    const LONG_PTR style = GetWindowLongPtrW(window.Handle(), GWL_STYLE);
    EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW) << "sizable, with its boxes";
}

TEST(MainWindow, ClientAreaIsTheSheetsSizeAtTheMonitorsSetting) {
    MainWindow window(ThisProgram());
    window.Show(SW_SHOWNORMAL);
    const int dpi = WindowDpi(window.Handle());
    RECT client{};
    GetClientRect(window.Handle(), &client);
    EXPECT_EQ(client.right, ScaleForDpi(MainWindow::ClientSizeAt96Dpi().cx, dpi));
    EXPECT_EQ(client.bottom, ScaleForDpi(MainWindow::ClientSizeAt96Dpi().cy, dpi));
}

TEST(MainWindow, OpensOnTheScreenNeverBeyondItsTopLeftEdge) {
    MainWindow window(ThisProgram());
    window.Show(SW_SHOWNORMAL);
    EXPECT_TRUE(IsWindowVisible(window.Handle()));
    RECT frame{};
    GetWindowRect(window.Handle(), &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window.Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    EXPECT_GE(frame.left, monitor.rcWork.left);
    EXPECT_GE(frame.top, monitor.rcWork.top);
}

TEST(MainWindow, MenuBarHoldsFileExitAndHelpAbout) {
    MainWindow window(ThisProgram());
    const HMENU bar = GetMenu(window.Handle());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    const struct {
        const wchar_t* menu;
        const wchar_t* item;
        int command;
    } expected[] = {{L"&File", L"E&xit", kExitCommand}, {L"&Help", L"&About...", kAboutCommand}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(test::MenuText(bar, i), expected[i].menu);
        const HMENU popup = GetSubMenu(bar, i);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(GetMenuItemCount(popup), 1);
        EXPECT_EQ(test::MenuText(popup, 0), expected[i].item);
        EXPECT_EQ(static_cast<int>(GetMenuItemID(popup, 0)), expected[i].command);
    }
}

// Each way of ending the program ends the event loop with exit code 0 (and only that: the
// window stays until the program destroys it).
TEST(MainWindow, CloseAndExitEndTheEventLoopWithExitCodeZero) {
    const struct {
        const char* way;
        UINT message;
        WPARAM wParam;
    } ways[] = {
        {"WM_CLOSE", WM_CLOSE, 0},
        {"close box, system menu, Alt+F4", WM_SYSCOMMAND, SC_CLOSE},
        {"File > Exit", WM_COMMAND, kExitCommand},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        MainWindow window(ThisProgram());
        window.Show(SW_SHOWNORMAL);
        PostMessageW(window.Handle(), way.message, way.wParam, 0);
        EXPECT_EQ(RunMessageLoop(window.Handle()), 0);
        EXPECT_TRUE(IsWindow(window.Handle()));
    }
}

TEST(MainWindow, HelpAboutKeepsTheProgramRunning) {
    MainWindow window(ThisProgram());
    window.Show(SW_SHOWNORMAL);
    PostMessageW(window.Handle(), WM_COMMAND, kAboutCommand, 0);
    PostMessageW(window.Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(RunMessageLoop(window.Handle()), 0);
}

}  // namespace
}  // namespace corvantis
