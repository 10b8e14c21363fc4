#include <QApplication>

#include <gtest/gtest.h>

// Window tests need one QApplication for the whole run.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // CTest lists the cases by running the binary without the tests' environment; the offscreen
    // platform lets that (and a run by hand without a display) start.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
