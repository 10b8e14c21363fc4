#include "display_check.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

TEST(NoDisplayFound, JudgesTheDefaultPlatformAndXcbOnly) {
    const struct {
        const char* platform;
        const char* display;
        const char* wayland;
        bool noDisplay;
    } rows[] = {
        {"", "", "", true},
        {"", ":0", "", false},
        {"", "", "wayland-0", false},
        {"", ":0", "wayland-0", false},
        {"xcb", "", "", true},
        {"xcb", "", "wayland-0", true},  // xcb needs an X display
        {"xcb", ":1", "", false},
        {"xcb:nomitshm", "", "", true},
        {"offscreen", "", "", false},
        {"minimal", "", "", false},
        {"wayland", "", "", false},  // asked for by name: Qt's own business
        {"vnc:size=800x600", "", "", false},
        {"wayland;xcb", "", "", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(NoDisplayFound({row.platform, row.display, row.wayland}), row.noDisplay)
            << "QT_QPA_PLATFORM=" << row.platform << " DISPLAY=" << row.display
            << " WAYLAND_DISPLAY=" << row.wayland;
    }
}

}  // namespace
}  // namespace corvantis
