#include "program_icon_on_x.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

#include "after_first_paint.h"
#include "embedded_art.h"

namespace corvantis {

namespace {

constexpr char kIconProperty[] = "_NET_WM_ICON";

class ProgramIconOnX : public QObject {
public:
    explicit ProgramIconOnX(xcb_connection_t* connection)
        : QObject(qGuiApp),
          m_connection(connection),
          // Asked now and read when the first window shows, so start-up does not wait for it.
          m_atomRequest(xcb_intern_atom(connection, 0, sizeof kIconProperty - 1, kIconProperty)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt creates a window's X window before it sends the first Show, and maps it after.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const Qt::WindowType type = widget->windowType();
            // Menus, lists and tips are windows to X too, but never show an icon.
            if ((type == Qt::Window || type == Qt::Dialog) &&
                !widget->testAttribute(Qt::WA_SetWindowIcon)) {
                // Sent once the window is first drawn: the X server takes in the icon's 350 KB
                // in order, so sent sooner it would hold up the window's map and first picture.
                // Window managers follow the change.
                RunAfterFirstPaint(widget, [this, window = QPointer<QWidget>(widget),
                                            id = static_cast<xcb_window_t>(widget->winId())] {
                    if (window && window->winId() == id) SetIcon(id);
                });
            }
        }
        return false;
    }

private:
    void SetIcon(xcb_window_t window) {
        if (!m_atomAnswered) {  // a request's answer can be taken only once
            m_atomAnswered = true;
            if (xcb_intern_atom_reply_t* reply =
                    xcb_intern_atom_reply(m_connection, m_atomRequest, nullptr)) {
                m_atom = reply->atom;
                std::free(reply);
            }
        }
        if (m_atom == XCB_ATOM_NONE) return;
        const DesktopIconValues set = DesktopIconSet();
        // Larger than a plain request may be: libxcb sends it as a big request, as Qt would.
        if (set.count > xcb_get_maximum_request_length(m_connection)) return;
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, m_atom,
                            XCB_ATOM_CARDINAL, 32, static_cast<uint32_t>(set.count), set.values);
        xcb_flush(m_connection);
    }

    xcb_connection_t* m_connection;
    xcb_intern_atom_cookie_t m_atomRequest;
    bool m_atomAnswered = false;
    xcb_atom_t m_atom = XCB_ATOM_NONE;
};

}  // namespace

bool ShowProgramIconOnXWindows() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr) return false;
    qGuiApp->installEventFilter(new ProgramIconOnX(connection));
    return true;
}

}  // namespace corvantis
