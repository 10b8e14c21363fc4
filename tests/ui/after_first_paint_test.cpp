/*
 * Checks that an action given to RunAfterFirstPaint waits for the window's first paint and runs
 * once, by letting window and action append to one shared list whose order tells which came first.
 */
#include "after_first_paint.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace corvantis {
namespace {

class RecordingWindow : public QWidget {
public:
    explicit RecordingWindow(std::vector<const char*>& events) : m_events(events) {}

protected:
    void paintEvent(QPaintEvent*) override { m_events.push_back("paint"); }

private:
    // Refers to the test's list, which is declared before the window and so outlives it.
    std::vector<const char*>& m_events;
};

TEST(RunAfterFirstPaint, RunsOnceAfterTheWindowIsFirstDrawn) {
    std::vector<const char*> events;
    RecordingWindow window(events);
    RunAfterFirstPaint(&window, [&] { events.push_back("action"); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(events.empty());  // not before the window shows
    window.show();
    // The string_view makes count compare characters; two const char* would compare addresses.
    QTRY_VERIFY(std::count(events.begin(), events.end(), std::string_view("action")) == 1);
    ASSERT_GE(events.size(), 2u);
    EXPECT_STREQ(events.front(), "paint");
    // Later paints run nothing again.
    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string_view("action")), 1);
}

}  // namespace
}  // namespace corvantis
