/*
 * An event filter on the window waits for its first paint event, then queues the action on the
 * event loop and takes itself off, so the action runs a single time.
 */
#include "after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace corvantis {

namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* window, std::function<void()> action)
        : QObject(window), m_action(std::move(action)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: it runs once this paint is done and on the screen.
            QTimer::singleShot(0, parent(), std::move(m_action));
            // Deletion has to wait for the event loop, since this method is still running.
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

}  // namespace

void RunAfterFirstPaint(QWidget* window, std::function<void()> action) {
    window->installEventFilter(new FirstPaintWatch(window, std::move(action)));
}

}  // namespace corvantis
