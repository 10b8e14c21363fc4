#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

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
        ControlRect area{0, 0, table.clientWidth, table.clientHeight};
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
        if (control.kind == ControlKind::PushButton && control.modalResult == kOkResult) ++okButtons;
    }
    EXPECT_EQ(okButtons, 1);
}

// One control as a table must hold it.
struct ExpectedControl {
    const char* name;
    ControlKind kind;
    const char* parent;  // empty: the dialog itself
    ControlRect rect;
    int boldFontPixels;  // 0: the dialog's font; else its own bold font of the same family
    std::string text;
    bool wordWrap;
};

inline void ExpectControls(const DialogTable& table, const std::vector<ExpectedControl>& expected) {
    ASSERT_EQ(table.controls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DialogControl& control = table.controls[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_STREQ(control.name, expected[i].name);
        EXPECT_EQ(control.kind, expected[i].kind);
        EXPECT_STREQ(control.parent, expected[i].parent);
        EXPECT_EQ(control.rect.left, expected[i].rect.left);
        EXPECT_EQ(control.rect.top, expected[i].rect.top);
        EXPECT_EQ(control.rect.width, expected[i].rect.width);
        EXPECT_EQ(control.rect.height, expected[i].rect.height);
        EXPECT_EQ(control.text, expected[i].text);
        EXPECT_EQ(control.wordWrap, expected[i].wordWrap);
        EXPECT_EQ(control.hasOwnFont, expected[i].boldFontPixels != 0);
        if (control.hasOwnFont) {
            EXPECT_EQ(control.font.family, table.font.family);
            EXPECT_EQ(control.font.pixelHeight, expected[i].boldFontPixels);
            EXPECT_TRUE(control.font.bold);
        }
    }
}

}  // namespace corvantis::testing
