// The About box and "Character Created!" as made from their tables: their texts, how each way of
// closing them ends them (Escape does not), the owner held while they show, and where they open.
#include "information_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "about_box_table.h"
#include "character_created_table.h"
#include "main_window.h"
#include "sheet_control_windows.h"
#include "wide_text.h"
#include "window_test_support.h"

namespace corvantis {
namespace {

HINSTANCE ThisProgram() {
    return GetModuleHandleW(nullptr);
}

const DialogTable* const kTables[] = {&AboutBoxTable(), &CharacterCreatedTable()};

HWND ChildNamed(HWND dialog, const char* name) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (SheetControlWindows::ObjectName(child) == name) return child;
    return nullptr;
}

TEST(InformationDialog, ShowsTheTablesTextsWithTheFocusOnOk) {
    MainWindow owner(ThisProgram());
    owner.Show(SW_SHOWNORMAL);
    for (const DialogTable* table : kTables) {
        SCOPED_TRACE(table->name);
        InformationDialog dialog(ThisProgram(), *table);
        std::vector<std::string> problems;
        bool focusOnOk = false;
        bool ownerEnabled = true;
        test::ModalAnswer answer(Widen(table->caption), [&](HWND window) {
            for (const DialogControl& control : table->controls) {
                const HWND child = ChildNamed(window, control.name);
                if (!child) {
                    problems.push_back(std::string(control.name) + " missing");
                } else if (control.kind != ControlKind::Panel &&
                           test::WindowText(child) != Widen(control.text)) {
                    problems.push_back(std::string(control.name) + " has another text");
                }
            }
            focusOnOk = test::FocusOf(window) == GetDlgItem(window, IDOK);
            ownerEnabled = IsWindowEnabled(owner.Handle()) != FALSE;
            PostMessageW(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);
        });
        EXPECT_EQ(dialog.ShowModal(owner.Handle()), kOkResult);
        EXPECT_TRUE(answer.Found());
        EXPECT_EQ(problems, std::vector<std::string>{});
        EXPECT_TRUE(focusOnOk);
        EXPECT_FALSE(ownerEnabled) << "the main window takes no input meanwhile";
        EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
    }
}

// A one-line text on a panel (the About box's credit) ends inside the panel's frame, with a gap.
TEST(InformationDialog, OneLineTextsEndWithinTheirPanel) {
    MainWindow owner(ThisProgram());
    owner.Show(SW_SHOWNORMAL);
    for (const DialogTable* table : kTables) {
        SCOPED_TRACE(table->name);
        InformationDialog dialog(ThisProgram(), *table);
        std::vector<std::string> beyond;
        test::ModalAnswer answer(Widen(table->caption), [&](HWND window) {
            for (const DialogControl& control : table->controls) {
                if (control.kind != ControlKind::Label || control.wordWrap || !*control.parent)
                    continue;
                RECT label{};
                RECT panel{};
                GetWindowRect(ChildNamed(window, control.name), &label);
                GetWindowRect(ChildNamed(window, control.parent), &panel);
                // The frame's two pixels, and as much again of gap.
                if (label.right > panel.right - 4) beyond.push_back(control.name);
            }
            PostMessageW(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);
        });
        dialog.ShowModal(owner.Handle());
        EXPECT_TRUE(answer.Found());
        EXPECT_EQ(beyond, std::vector<std::string>{});
    }
}

// Screen readers read a dialog's children in their order: the table's reading order.
TEST(InformationDialog, ChildrenStandInTheTablesReadingOrder) {
    MainWindow owner(ThisProgram());
    owner.Show(SW_SHOWNORMAL);
    for (const DialogTable* table : kTables) {
        SCOPED_TRACE(table->name);
        if (table->readingOrder.empty()) continue;
        InformationDialog dialog(ThisProgram(), *table);
        std::vector<std::string> order;
        test::ModalAnswer answer(Widen(table->caption), [&](HWND window) {
            for (HWND child = GetWindow(window, GW_CHILD); child;
                 child = GetWindow(child, GW_HWNDNEXT)) {
                const std::string name = SheetControlWindows::ObjectName(child);
                for (const char* read : table->readingOrder)
                    if (name == read) order.push_back(name);
            }
            PostMessageW(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);
        });
        dialog.ShowModal(owner.Handle());
        EXPECT_TRUE(answer.Found());
        EXPECT_EQ(order,
                  std::vector<std::string>(table->readingOrder.begin(), table->readingOrder.end()));
    }
}

// Escape first, then each way of closing: Escape must not have ended the dialog already. The keys
// come as the keyboard gives them, through the dialog's own loop and its dialog manager, and in
// the order sent, so Enter and Alt+F4 find the dialog open only if Escape left it so.
TEST(InformationDialog, OkEnterAndTheCloseBoxEndItWhileEscapeDoesNothing) {
    const struct {
        const char* way;
        int result;
        void (*close)(HWND);
    } ways[] = {
        {"OK clicked", kOkResult,
         [](HWND window) { PostMessageW(GetDlgItem(window, IDOK), BM_CLICK, 0, 0); }},
        {"Enter", kOkResult,
         [](HWND window) { EXPECT_TRUE(test::SendKeyThatCloses(window, VK_RETURN)); }},
        {"close box", kClosedResult,
         [](HWND window) { PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"Alt+F4", kClosedResult,
         [](HWND window) { EXPECT_TRUE(test::SendKeyThatCloses(window, VK_F4, VK_MENU)); }},
    };
    for (const DialogTable* table : kTables) {
        InformationDialog dialog(ThisProgram(), *table);
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(table->name) + ": " + way.way);
            test::ModalAnswer answer(Widen(table->caption), [&](HWND window) {
                test::SendKey(window, VK_ESCAPE);
                way.close(window);
            });
            EXPECT_EQ(dialog.ShowModal(nullptr), way.result);
            EXPECT_TRUE(answer.Found());
        }
    }
}

TEST(InformationDialog, OpensCentredFirstAndThenWhereThePlayerLeftIt) {
    InformationDialog dialog(ThisProgram(), AboutBoxTable());
    RECT first{};
    {
        test::ModalAnswer answer(L"About", [&](HWND window) {
            GetWindowRect(window, &first);
            SetWindowPos(window, nullptr, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        });
        dialog.ShowModal(nullptr);
        ASSERT_TRUE(answer.Found());
    }
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcWork;  // no owner: centred on the work area
    EXPECT_NEAR((first.left + first.right) / 2, (screen.left + screen.right) / 2, 1);
    EXPECT_NEAR((first.top + first.bottom) / 2, (screen.top + screen.bottom) / 2, 1);

    RECT second{};
    test::ModalAnswer answer(L"About", [&](HWND window) {
        GetWindowRect(window, &second);
        PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    dialog.ShowModal(nullptr);
    ASSERT_TRUE(answer.Found());
    EXPECT_EQ(second.left, 40);
    EXPECT_EQ(second.top, 50);
    EXPECT_EQ(second.right - second.left, first.right - first.left);
}

}  // namespace
}  // namespace corvantis
