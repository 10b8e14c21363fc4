#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace corvantis {

// Runs `action` once, from the event loop, after `window` has first been drawn: what opens at
// start-up over the window (a question, a search) never delays its first picture.
void RunAfterFirstPaint(QWidget* window, std::function<void()> action);

}  // namespace corvantis
