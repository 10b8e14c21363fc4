#include "dpi.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

TEST(Dpi, ScalesLayoutPixelsBySetting) {
    const struct {
        int value, dpi, expected;
    } cases[] = {
        {633, 96, 633},  {633, 120, 791}, {633, 144, 950},
        {481, 144, 722}, {16, 192, 32},   {0, 144, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScaleForDpi(c.value, c.dpi), c.expected) << c.value << " at " << c.dpi;
    }
}

// The manifest asks for per-monitor awareness; without it Windows would stretch the window's
// bitmap on every monitor above 96 pixels per inch.
TEST(Dpi, TheManifestMakesTheProgramPerMonitorAware) {
    EXPECT_TRUE(IsPerMonitorDpiAware());
}

TEST(Dpi, WindowsAndMetricsAnswerAtTheSetting) {
    EXPECT_GE(WindowDpi(GetDesktopWindow()), kDefaultDpi);
    EXPECT_EQ(SystemMetricForDpi(SM_CXICON, 192), 2 * SystemMetricForDpi(SM_CXICON, 96));
}

}  // namespace
}  // namespace corvantis
