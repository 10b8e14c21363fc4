#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dialog_table.h"

namespace corvantis::testing {

// What every dialog table must hold to build a usable window: unique names, every control inside
// the client area of what it lies on, a panel before what lies on it, and exactly one button that
// ends the dialog with OK.
inline void ExpectWellFormed(const DialogTable& table) {
    std::set<std::string> names;
    int okButtons = 0;
    for (const DialogControl& control : table.controls) {
        SCOPED_TRACE(control.name);
        EXPECT_TRUE(names.insert(control.name).second) << "twice";
        PixelRect area{0, 0, table.clientWidth, table.clientHeight};
        if (*control.parent) {
            ASSERT_EQ(names.count(control.parent), 1u) << "its panel comes later";
            for (const DialogControl& panel : table.controls)
                if (std::string(panel.name) == control.parent)
                    area = {0, 0, panel.rect.width, panel.rect.height};
        }
        EXPECT_GE(control.rect.left, 0);
        EXPECT_GE(control.rect.top, 0);
        EXPECT_LE(control.rect.left + control.rect.width, area.width);
        EXPECT_LE(control.rect.top + control.rect.height, area.height);
        if (control.kind == ControlKind::Button && control.modalResult == kOkResult) ++okButtons;
    }
    EXPECT_EQ(okButtons, 1);
}

}  // namespace corvantis::testing
