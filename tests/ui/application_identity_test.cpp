#include "application_identity.h"

#include <QApplication>
#include <QIcon>

#include <gtest/gtest.h>

#include "qt_test_printers.h"

namespace corvantis {
namespace {

// The desktop entry's StartupWMClass and file name must match these for docks and task switchers
// to put the window under its launcher.
TEST(ApplicationIdentity, NamesTheProgramAsItsDesktopEntryDoes) {
    SetApplicationIdentity();
    EXPECT_EQ(QCoreApplication::applicationName(), "corvantis-character-creator");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "corvantis-character-creator");
    EXPECT_EQ(QGuiApplication::desktopFileName(), "io.github.corvantis.CharacterCreator");
    EXPECT_FALSE(QApplication::windowIcon().isNull());
}

}  // namespace
}  // namespace corvantis
