/*
 * A painted slider with a main value and a second one for a dot. The handle is the value of the
 * base class, while the dot lives in value2 of the style option.
 */
#include <Zintra/RUXCustomDrawSlider.h>

#include "controls/RUXCustomDrawSliderPrivate.h"

RUXCustomProcessSlider::RUXCustomProcessSlider(QWidget *parent)
    : RUXCustomDrawSlider(parent)
{
    d->option.widgetType = RUXCustom::ProcessSliderWidget;
    d->option.showToolTip = true;
}

RUXCustomProcessSlider::~RUXCustomProcessSlider() = default;

void RUXCustomProcessSlider::cInitValue(qint64 dot, qint64 handle)
{
    cSetDotValue(dot);
    cSetHandleValue(handle);
}

void RUXCustomProcessSlider::cSetHandleValue(qint64 value)
{
    cSetValue(value);
}

qint64 RUXCustomProcessSlider::cHandleValue() const
{
    return cValue();
}

void RUXCustomProcessSlider::cSetDotValue(qint64 value)
{
    // Stored as given, without a check against the range.
    d->option.value2 = value;
    update();
}

qint64 RUXCustomProcessSlider::cDotValue() const
{
    return d->option.value2;
}

void RUXCustomProcessSlider::cSetShowDot(bool show)
{
    d->option.showDot = show;
}

void RUXCustomProcessSlider::initStyleOption()
{
    RUXCustomDrawSlider::initStyleOption();
    // Derives the dot's position from its value, so cSetDotValue() need only store the value and
    // ask for a repaint.
    d->settleSecondHandle();
}
