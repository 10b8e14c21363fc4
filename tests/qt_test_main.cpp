#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Window tests need one QApplication for the whole run.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // CTest lists the cases by running the binary without the tests' environment; the offscreen
    // platform lets that (and a run by hand without a display) start.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Operatives replaced by the tests are kept away from the player's own data.
    QTemporaryDir dataFolder;
    if (!qEnvironmentVariableIsSet("CC_TESTS_KEEP_DATA_HOME"))
        qputenv("XDG_DATA_HOME", dataFolder.path().toLocal8Bit());
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
