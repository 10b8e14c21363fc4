#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>

// Helpers for tests that open modal windows: a modal window runs its own event loop, so the test
// acts on it from a timer that fires inside that loop. The timers poll; none sleeps.
namespace corvantis::testing {

// Once `window` is visible and active, runs `act` on it (once). If the window is still open after
// `act`, it is closed with result -1 so that a failed step can never leave the test waiting.
class WhenShown : public QObject {
public:
    WhenShown(QDialog& window, std::function<void()> act)
        : m_window(window), m_act(std::move(act)) {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
        m_timer.start();
    }

    bool Acted() const { return m_acted; }

private:
    void Poll() {
        if (m_acted || !m_window.isVisible() || QApplication::activeWindow() != &m_window) return;
        m_acted = true;
        m_timer.stop();
        m_act();
        if (m_window.isVisible()) m_window.done(-1);
    }

    QDialog& m_window;
    std::function<void()> m_act;
    QTimer m_timer;
    bool m_acted = false;
};

// Records every message box that opens while it exists and closes it with its OK button.
class MessageBoxCloser : public QObject {
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        Qt::WindowModality modality = Qt::NonModal;
        QList<QWidget*> visibleWindows;  // the other visible windows while the box was open
    };

    MessageBoxCloser() {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
        m_timer.start();
    }

    const QList<Seen>& SeenBoxes() const { return m_seen; }

private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        Seen seen{box->windowTitle(),     box->text(),           box->icon(),
                  box->standardButtons(), box->windowModality(), {}};
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != box && window->isVisible()) seen.visibleWindows.append(window);
        }
        m_seen.append(seen);
        box->button(QMessageBox::Ok)->click();
    }

    QTimer m_timer;
    QList<Seen> m_seen;
};

}  // namespace corvantis::testing
