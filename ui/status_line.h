#pragma once

#include <QLabel>

namespace corvantis {

// A line of text along the window's bottom edge, sunken into it (ControlKind::StatusLine). It
// keeps the size it is given: a text too long for it is shown as its beginning and its end with
// "..." between, so a long path keeps its drive and its last folders in view. text() stays the
// whole text, which is also its tool tip.
class StatusLine : public QLabel {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    void SetText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace corvantis
