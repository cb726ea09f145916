/*
 * A slider with the skin's style sheet that hands its events and mouse releases to shared helpers
 * before QSlider sees them.
 */
#include <Zintra/RUXCustomSlider.h>

#include "controls/EditSignals.h"

#include <Zintra/RUXCustom.h>

RUXCustomSlider::RUXCustomSlider(QWidget *parent)
    : RUXCustomSlider(Qt::Vertical, parent)
{
}

RUXCustomSlider::RUXCustomSlider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent)
{
    setStyleSheet(RUXCustom::styleSheet(RUXCustom::CustomSlider));
}

RUXCustomSlider::~RUXCustomSlider() = default;

bool RUXCustomSlider::event(QEvent *event)
{
    // When the helper returns false, QSlider is skipped and the event counts as handled.
    return !emitFocusSignal(this, event) || QSlider::event(event);
}

void RUXCustomSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (emitSaveSignal(this))
        QSlider::mouseReleaseEvent(event);
}
