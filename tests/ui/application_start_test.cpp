// RunApplication on command lines that end the program before its window: it makes its own
// application objects, so this test runs without one. The system is answered by the test.
#include <QByteArray>
#include <QScopeGuard>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application.h"

namespace corvantis {
namespace {

struct Outcome {
    int exitStatus = -1;
    std::vector<std::string> boxes;  // the texts shown in the problem box
    int displayLookups = 0;
    std::string platformLookedFor;
    std::string x11DisplayLookedFor;
};

Outcome StartWith(std::vector<std::string> arguments, bool inputTerminal, bool errorTerminal,
            bool displayFound) {
    arguments.insert(arguments.begin(), "corvantis-character-creator");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    Outcome outcome;
    const StartUpSystem system{
        [&] { return inputTerminal; },
        [&] { return errorTerminal; },
        [&](const DisplayOptions& options) {
            ++outcome.displayLookups;
            outcome.platformLookedFor = std::string(options.platform);
            outcome.x11DisplayLookedFor = std::string(options.x11Display);
            return !displayFound;
        },
        [&](int&, char**, const std::string& text) { outcome.boxes.push_back(text); }};
    outcome.exitStatus = RunApplication(static_cast<int>(arguments.size()), argv.data(), system);
    return outcome;
}

TEST(ApplicationStart, AnUnusableCommandLineIsAlsoShownInABoxWhenStartedFromTheDesktop) {
    // As on a desktop: no platform named (the tests run with offscreen named).
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    qunsetenv("QT_QPA_PLATFORM");
    const auto restore = qScopeGuard([&] { qputenv("QT_QPA_PLATFORM", platform); });
    const Outcome desktop = StartWith({"--bogus"}, false, false, true);
    EXPECT_EQ(desktop.exitStatus, 2);
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes.front().rfind("corvantis-character-creator: Unknown option 'bogus'.\n"
                                          "Usage: ",
                                          0),
              0u)
        << desktop.boxes.front();

    for (const auto& [input, error] : {std::pair{true, false}, {false, true}, {true, true}}) {
        const Outcome terminal = StartWith({"--bogus"}, input, error, true);
        EXPECT_EQ(terminal.exitStatus, 2);
        EXPECT_TRUE(terminal.boxes.empty());
        EXPECT_EQ(terminal.displayLookups, 0);  // no connection made for nothing
    }
    const Outcome noDisplay = StartWith({"--bogus"}, false, false, false);
    EXPECT_EQ(noDisplay.exitStatus, 2);
    EXPECT_TRUE(noDisplay.boxes.empty());

    // Help and version are no problem.
    for (const char* option : {"--help", "--version"}) {
        const Outcome asked = StartWith({option}, false, false, true);
        EXPECT_EQ(asked.exitStatus, 0);
        EXPECT_TRUE(asked.boxes.empty());
    }
}

TEST(ApplicationStart, QtsPlatformAndDisplayOptionsAreWhereTheDisplayIsLookedFor) {
    const Outcome x = StartWith({"-platform", "xcb", "-display", ":7", "--bogus"}, false, false, true);
    EXPECT_EQ(x.platformLookedFor, "xcb");
    EXPECT_EQ(x.x11DisplayLookedFor, ":7");
    EXPECT_EQ(x.boxes.size(), 1u);
    // Offscreen: a box nobody sees would never be closed.
    const Outcome offscreen = StartWith({"-platform", "offscreen", "--bogus"}, false, false, true);
    EXPECT_EQ(offscreen.exitStatus, 2);
    EXPECT_EQ(offscreen.platformLookedFor, "offscreen");
    EXPECT_TRUE(offscreen.boxes.empty());
}

}  // namespace
}  // namespace corvantis
