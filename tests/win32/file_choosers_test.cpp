#include "file_choosers.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>

#include "open_operative_rules.h"
#include "wide_text.h"
#include "window_test_support.h"

namespace corvantis {
namespace {

using test::ModalAnswer;
using test::TemporaryGameFolder;

// The system's open dialog is loaded when first asked for; these show it really comes, on the
// game's actor folder, and gives what the player chose or nothing.
TEST(ChooseOperativeFile, TheSystemsOpenDialogGivesTheChosenFileOrNothing) {
    TemporaryGameFolder game;
    const std::filesystem::path actor = game.Path() / "data/actor/Smith.act";
    std::ofstream(actor) << "x";

    ModalAnswer cancel(Widen(kOpenOperativeTitle),
                       [](HWND dialog) { PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); });
    EXPECT_FALSE(ChooseOperativeFile(nullptr, game.Path() / "data/actor"));
    EXPECT_TRUE(cancel.Found());

    ModalAnswer choose(Widen(kOpenOperativeTitle), [](HWND dialog) {
        // The file name box of the system's dialog (its standard control number).
        constexpr int kFileNameBox = 0x47c;
        SetDlgItemTextW(dialog, kFileNameBox, L"Smith.act");
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    const std::optional<std::filesystem::path> chosen =
        ChooseOperativeFile(nullptr, game.Path() / "data/actor");
    EXPECT_TRUE(choose.Found());
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(std::filesystem::equivalent(*chosen, actor)) << chosen->u8string();
}

}  // namespace
}  // namespace corvantis
