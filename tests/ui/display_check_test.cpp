/*
 * Checks which Qt platforms count as tried for given settings, and when those settings leave the
 * program without a display. Both table tests pass the settings as plain strings, and the second
 * also replaces the X and Wayland probes with lambdas, so no row depends on the displays of the
 * machine it runs on. The last test passes no probes, so its X row meets the real system.
 */
#include "display_check.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

// Arguments after a colon are dropped and empty entries skipped: "vnc:size=800x600;;xcb" gives
// vnc, then xcb. With no platform named, a Wayland display or a session type of "wayland" puts
// wayland ahead of xcb; with neither, xcb stands alone.
TEST(PlatformsQtTries, FollowsQtPlatformOrQtsDefault) {
    using List = std::vector<std::string>;
    const struct {
        const char* platform;
        const char* wayland;
        const char* session;
        List tried;
    } rows[] = {
        {"", "", "", {"xcb"}},
        {"", "", "x11", {"xcb"}},
        {"", "wayland-0", "", {"wayland", "xcb"}},
        {"", "wayland-0", "x11", {"wayland", "xcb"}},
        {"", "", "wayland", {"wayland", "xcb"}},
        {"xcb:nomitshm", "wayland-0", "", {"xcb"}},
        {"offscreen", "", "", {"offscreen"}},
        {"wayland;xcb", "", "", {"wayland", "xcb"}},
        {"vnc:size=800x600;;xcb", "", "", {"vnc", "xcb"}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(PlatformsQtTries({row.platform, "", row.wayland, row.session}), row.tried)
            << "QT_QPA_PLATFORM=" << row.platform << " WAYLAND_DISPLAY=" << row.wayland
            << " XDG_SESSION_TYPE=" << row.session;
    }
}

TEST(NoDisplayFound, ConnectsToWhatQtWouldTryAndLeavesOtherPlatformsToQt) {
    const struct {
        const char* platform;
        const char* wayland;
        bool xAnswers;
        bool waylandAnswers;
        bool noDisplay;
    } rows[] = {
        {"", "", false, false, true},
        {"", "", true, false, false},
        {"", "", false, true, true},  // no Wayland session announced: Qt tries X alone
        {"", "wayland-0", false, true, false},
        {"", "wayland-0", true, false, false},  // Qt falls back to X
        {"", "wayland-0", false, false, true},
        {"xcb", "wayland-0", false, true, true},  // xcb asked for by name needs X
        {"wayland", "wayland-0", true, false, true},
        {"wayland;xcb", "", true, false, false},
        {"offscreen", "", false, false, false},
        {"vnc:size=800x600", "", false, false, false},
    };
    for (const auto& row : rows) {
        int xAsked = 0;
        // The comma operator counts the call first and then returns the row's answer.
        const DisplayServers servers{[&] { return ++xAsked, row.xAnswers; },
                                     [&] { return row.waylandAnswers; }};
        EXPECT_EQ(NoDisplayFound({row.platform, "", row.wayland, ""}, servers), row.noDisplay)
            << "QT_QPA_PLATFORM=" << row.platform << " WAYLAND_DISPLAY=" << row.wayland << " X "
            << row.xAnswers << " Wayland " << row.waylandAnswers;
        // At most one, not exactly one: a row such as offscreen may be settled without asking X.
        EXPECT_LE(xAsked, 1);
    }
}

// Qt's -platform and -display, given on the command line, count before the environment.
TEST(NoDisplayFound, QtsPlatformAndDisplayOptionsComeBeforeTheEnvironment) {
    // Offscreen needs no display, whatever the environment says.
    EXPECT_FALSE(NoDisplayFound(DisplayOptions{"offscreen", ""}));
    EXPECT_EQ(NamedPlatform(DisplayOptions{"offscreen", ""}), "offscreen");
#if defined(__linux__)
    // An X display nobody serves, named by -display.
    EXPECT_TRUE(NoDisplayFound(DisplayOptions{"xcb", ":4244"}));
#endif
}

}  // namespace
}  // namespace corvantis
