#pragma once

#include <QScrollBar>
#include <QString>

#include "sheet_controls.h"

namespace corvantis {

// A skill's horizontal scroll bar, with the range, start and steps of its table row. It takes the
// keyboard focus by Tab or click, and its keys move it as a Windows scroll bar's do: Left/Up and
// Page Up lower the value, Right/Down and Page Down raise it, Home and End go to the ends. (Qt's
// own bar reverses Left and Right.)
// It shows the focus with a frame in the highlight colour, and draws its thumb in colours taken
// between the window's and the text's, so that it stands out from the groove under any theme.
class SkillScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit SkillScrollBar(const ControlRange& range, QWidget* parent = nullptr);

    // What a screen reader reads after the bar's name and value (the points left). Kept here
    // rather than as the widget's accessible description, whose changes Qt announces on its own.
    const QString& SpokenDescription() const { return m_spokenDescription; }
    void SetSpokenDescription(const QString& text) { m_spokenDescription = text; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_spokenDescription;
};

}  // namespace corvantis
