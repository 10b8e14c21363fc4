#include "character_sheet_window.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "application_identity.h"
#include "qt_test_printers.h"
#include "sheet_controls.h"
#include "sheet_placement.h"

namespace corvantis {
namespace {

// What an X client of its own saw happen to the screen's top-level windows.
class TopLevelWatch {
public:
    TopLevelWatch() : m_connection(xcb_connect(nullptr, nullptr)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        // Answered only once the server has taken the request: nothing made after is missed.
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }
    ~TopLevelWatch() { xcb_disconnect(m_connection); }

    struct Seen {
        std::optional<QPoint> madeAt;
        std::vector<QPoint> movedTo;  // every configuration after it was made
        bool mapped = false;
    };

    // What happened to `window` so far.
    Seen Of(xcb_window_t window) {
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            switch (event->response_type & ~0x80) {
                case XCB_CREATE_NOTIFY: {
                    const auto* made = reinterpret_cast<xcb_create_notify_event_t*>(event);
                    if (made->window == window) m_seen.madeAt = QPoint(made->x, made->y);
                    break;
                }
                case XCB_CONFIGURE_NOTIFY: {
                    const auto* configured = reinterpret_cast<xcb_configure_notify_event_t*>(event);
                    if (configured->window == window)
                        m_seen.movedTo.push_back(QPoint(configured->x, configured->y));
                    break;
                }
                case XCB_MAP_NOTIFY:
                    if (reinterpret_cast<xcb_map_notify_event_t*>(event)->window == window)
                        m_seen.mapped = true;
                    break;
            }
            std::free(event);
        }
        return m_seen;
    }

private:
    xcb_connection_t* m_connection;
    Seen m_seen;
};

// The sheet's X window is made where it belongs, centred on the screen for the usual frame, and is
// not moved once shown: a move would have Qt ask the X server where the window and its frame went
// before it could draw the first picture.
TEST(CharacterSheetOnX, IsMadeCentredAndNotMovedWhenShown) {
    SetApplicationIdentity();
    TopLevelWatch watch;
    CharacterSheetWindow sheet;
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));

    const QRect area = sheet.screen()->availableGeometry();
    const ScreenPoint place =
        CentredSheetPlace({area.left(), area.top(), area.width(), area.height()},
                          kSheetWindow.outerWidth, kSheetWindow.outerHeight);
    const TopLevelWatch::Seen seen = watch.Of(static_cast<xcb_window_t>(sheet.winId()));
    ASSERT_TRUE(seen.madeAt.has_value());
    EXPECT_EQ(*seen.madeAt, QPoint(place.left, place.top));
    EXPECT_TRUE(seen.mapped);
    for (const QPoint& movedTo : seen.movedTo) EXPECT_EQ(movedTo, *seen.madeAt);
}

}  // namespace
}  // namespace corvantis
