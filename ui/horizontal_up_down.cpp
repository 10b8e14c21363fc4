#include "horizontal_up_down.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace corvantis {

namespace {

QToolButton* CreateArrowButton(Qt::ArrowType arrow, const char* name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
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
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_previous);
    layout->addWidget(m_next);
    connect(m_previous, &QToolButton::clicked, this, [this] { StepBy(-1); });
    connect(m_next, &QToolButton::clicked, this, [this] { StepBy(1); });
}

void HorizontalUpDown::StepBy(int step) {
    const int moved = qBound(m_minimum, m_position + step, m_maximum);
    if (moved == m_position) return;
    m_position = moved;
    emit Clicked(step > 0 ? UpDownButton::Next : UpDownButton::Previous);
}

}  // namespace corvantis
