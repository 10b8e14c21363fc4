/*
 * Steps a bounded position with two arrow buttons and reports each real move through Clicked. The
 * outer widget holds the keyboard focus and turns navigation keys into Key signals, while the
 * arrows paint its focus frame. Changes of the spoken value are gathered and announced once from
 * the event loop.
 */
#include "horizontal_up_down.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

#include "focus_frame.h"

namespace corvantis {

namespace {

// The arrows cover the whole control, so they show its focus.
class ArrowButton : public QToolButton {
public:
    explicit ArrowButton(QWidget* upDown) : QToolButton(upDown), m_upDown(upDown) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QToolButton::paintEvent(event);
        // Focus and colour come from the outer control, as the button itself takes no focus; the
        // button is only the canvas.
        PaintFocusFrame(m_upDown, this);
    }

private:
    QWidget* m_upDown;
};

QToolButton* CreateArrowButton(Qt::ArrowType arrow, const char* name, QWidget* parent) {
    auto* button = new ArrowButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    // A held arrow keeps emitting clicked, so each repeat makes another step.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    // With size hints ignored, the layout shares the control's width evenly between the arrows.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return button;
}

}  // namespace

HorizontalUpDown::HorizontalUpDown(int minimum, int maximum, int position, QWidget* parent)
    : QWidget(parent),
      m_minimum(minimum),
      m_maximum(maximum),
      m_position(position),
      m_previous(CreateArrowButton(Qt::LeftArrow, "previousArrow", this)),
      m_next(CreateArrowButton(Qt::RightArrow, "nextArrow", this)) {
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_previous);
    layout->addWidget(m_next);
    connect(m_previous, &QToolButton::clicked, this, [this] { StepBy(-1); });
    connect(m_next, &QToolButton::clicked, this, [this] { StepBy(1); });
}

// With a range of 0 to 9 and position 9, a step of 1 is bound back to 9 and nothing is emitted.
// m_position changes before the signal, so a slot already sees the new state.
void HorizontalUpDown::StepBy(int step) {
    const int moved = qBound(m_minimum, m_position + step, m_maximum);
    if (moved == m_position) return;
    m_position = moved;
    emit Clicked(step > 0 ? UpDownButton::Next : UpDownButton::Previous);
}

// The values are stored even when no assistive technology is active. While an announcement is
// pending, later calls only replace them: 3, 4 and 5 set in one go give a single event carrying 5.
void HorizontalUpDown::SetSpokenValue(int number, int count, const QString& text) {
    if (number == m_spokenNumber && count == m_spokenCount && text == m_spokenText) return;
    m_spokenNumber = number;
    m_spokenCount = count;
    m_spokenText = text;
    if (m_tellPending || !QAccessible::isActive()) return;
    m_tellPending = true;
    QMetaObject::invokeMethod(this, &HorizontalUpDown::TellSpokenValue, Qt::QueuedConnection);
}

void HorizontalUpDown::TellSpokenValue() {
    // Cleared first, so a value set during the update below queues an announcement of its own.
    m_tellPending = false;
    QAccessibleValueChangeEvent event(this, m_spokenNumber);
    QAccessible::updateAccessibility(&event);
}

}  // namespace corvantis

namespace corvantis {

// Emits Key without touching m_position. Keypad arrows count as plain ones; a key with Ctrl, Shift
// or Alt goes to QWidget, which leaves it for the parent.
void HorizontalUpDown::keyPressEvent(QKeyEvent* event) {
    static const std::pair<int, NavigationKey> kKeys[] = {
        {Qt::Key_Left, NavigationKey::Left},      {Qt::Key_Right, NavigationKey::Right},
        {Qt::Key_Up, NavigationKey::Up},          {Qt::Key_Down, NavigationKey::Down},
        {Qt::Key_PageUp, NavigationKey::PageUp},  {Qt::Key_PageDown, NavigationKey::PageDown},
        {Qt::Key_Home, NavigationKey::Home},      {Qt::Key_End, NavigationKey::End},
    };
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        for (const auto& [qtKey, key] : kKeys) {
            if (event->key() != qtKey) continue;
            emit Key(key);
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void HorizontalUpDown::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    RepaintArrows();
}

void HorizontalUpDown::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    RepaintArrows();
}

// The arrows' own focus never changes, so they must be told to repaint when the outer control
// gains or loses it.
void HorizontalUpDown::RepaintArrows() {
    m_previous->update();
    m_next->update();
}

}  // namespace corvantis
