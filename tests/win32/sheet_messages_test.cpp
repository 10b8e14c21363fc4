// The sheet's questions on Windows: each box built from its question's data alone.
#include "sheet_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window.h"
#include "wide_text.h"
#include "window_test_support.h"

namespace corvantis {
namespace {

constexpr wchar_t kMessageCaption[] = L"CV Character Creator";
constexpr int kIconSize = 32;

// An icon's pixels, drawn at one size on white.
std::vector<COLORREF> IconPixels(HICON icon) {
    const HDC screen = GetDC(nullptr);
    const HDC drawn = CreateCompatibleDC(screen);
    // The bitmap is made to match the screen, not the new memory context: that one starts with a 1
    // by 1 monochrome bitmap, and a bitmap matching it would lose the colours.
    const HBITMAP pixels = CreateCompatibleBitmap(screen, kIconSize, kIconSize);
    const HGDIOBJ old = SelectObject(drawn, pixels);
    const RECT area{0, 0, kIconSize, kIconSize};
    // An icon's transparent points leave what lies under them, so a known ground is laid first;
    // without it two drawings of one icon could differ.
    FillRect(drawn, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawIconEx(drawn, 0, 0, icon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
    std::vector<COLORREF> result;
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) result.push_back(GetPixel(drawn, x, y));
    // The old bitmap goes back first, since a bitmap must not be deleted while it is selected. The
    // memory context was created and is deleted; the screen's was borrowed and is released.
    SelectObject(drawn, old);
    DeleteObject(pixels);
    DeleteDC(drawn);
    ReleaseDC(nullptr, screen);
    return result;
}

// The icon the box shows: its static control's that shows an icon.
HICON ShownIcon(HWND box) {
    // The callback captures nothing, so this variable reaches it by address through the LPARAM.
    // The search stops at the first match; with no match the result is null, and the caller's list
    // of pixels stays empty.
    HICON found = nullptr;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM data) -> BOOL {
            wchar_t className[32] = {};
            GetClassNameW(child, className, 32);
            if (std::wstring(className) != L"Static" ||
                (GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
                return TRUE;
            *reinterpret_cast<HICON*>(data) =
                reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

TEST(SheetMessages, EachQuestionShowsItsIconButtonsAndDefaultFromItsData) {
    // If the two system icons drew alike, the icon check at the end could not tell a right box
    // from a wrong one, so the test stops here.
    ASSERT_NE(IconPixels(LoadIconW(nullptr, IDI_WARNING)),
              IconPixels(LoadIconW(nullptr, IDI_QUESTION)));
    const struct {
        const char* name;
        Question question;
        LPCWSTR icon;
    } cases[] = {
        {"replace", ReplaceOperativeQuestionBox("Replace Novak?"), IDI_WARNING},
        {"discard", DiscardChangesQuestionBox("Discard the changes?"), IDI_WARNING},
        {"switch", SwitchGameFolderQuestionBox("Open it from there?"), IDI_QUESTION},
    };
    MainWindow owner(GetModuleHandleW(nullptr));
    owner.Show(SW_SHOWNORMAL);
    for (const auto& c : cases) {
        // Enter and Escape as the keyboard gives them; the go-ahead button clicked.
        for (const WORD key : {WORD{VK_RETURN}, WORD{VK_ESCAPE}, WORD{0}}) {
            const bool goAhead = key == 0;
            SCOPED_TRACE(std::string(c.name) + (goAhead            ? ", go ahead"
                                                : key == VK_RETURN ? ", Enter"
                                                                   : ", Escape"));
            std::wstring text;
            std::vector<std::wstring> captions;
            LRESULT defaultId = 0;
            std::vector<COLORREF> icon;
            // The answer is set up before the box, because AskQuestion does not return until the
            // box is closed. The callback fills the captured variables, which are compared after
            // that.
            test::ModalAnswer answer(kMessageCaption, [&](HWND box) {
                for (int i = 0; i < static_cast<int>(c.question.answers.size()); ++i)
                    captions.push_back(
                        test::WindowText(GetDlgItem(box, QuestionButtonId(c.question, i))));
                defaultId = LOWORD(SendMessageW(box, DM_GETDEFID, 0, 0));
                if (const HICON shown = ShownIcon(box)) icon = IconPixels(shown);
                if (goAhead) {
                    // Posted, not sent, so the callback need not wait while the click closes the
                    // box it is working on.
                    PostMessageW(GetDlgItem(box, QuestionButtonId(c.question, kGoAheadAnswer)),
                                 BM_CLICK, 0, 0);
                } else {
                    EXPECT_TRUE(test::SendKeyThatCloses(box, key));
                }
            });
            const int chosen = AskQuestion(owner.Handle(), c.question);
            ASSERT_TRUE(answer.Found());
            // Enter gives cancel just as Escape does, so cancel has to be the default answer in
            // each of the three questions.
            EXPECT_EQ(chosen, goAhead ? kGoAheadAnswer : kCancelAnswerIndex);
            std::vector<std::wstring> expected;
            for (const QuestionAnswer& a : c.question.answers) expected.push_back(Widen(a.caption));
            EXPECT_EQ(captions, expected);
            EXPECT_EQ(defaultId, QuestionButtonId(c.question, c.question.defaultAnswer));
            // A dialog turns Escape into IDCANCEL, so the escape answer's button must carry that
            // id for the key to choose it.
            EXPECT_EQ(QuestionButtonId(c.question, c.question.escapeAnswer), IDCANCEL);
            EXPECT_EQ(icon, IconPixels(LoadIconW(nullptr, c.icon)));
        }
    }
}

// The warning's one button answers Enter, as in any box of the system.
TEST(SheetMessages, EnterClosesAWarning) {
    MainWindow owner(GetModuleHandleW(nullptr));
    owner.Show(SW_SHOWNORMAL);
    test::ModalAnswer answer(
        kMessageCaption, [](HWND box) { EXPECT_TRUE(test::SendKeyThatCloses(box, VK_RETURN)); });
    // This call waits for the box as AskQuestion does, so the answer must already be in place.
    ShowSheetWarning(owner.Handle(), "The last name is empty.");
    EXPECT_TRUE(answer.Found());
}

}  // namespace
}  // namespace corvantis
