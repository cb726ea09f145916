#include <Zintra/RUXCustomDrawSlider.h>

#include "controls/RUXCustomDrawSliderPrivate.h"
#include "controls/SliderSignals.h"

#include <QMouseEvent>

#include <algorithm>

RUXCustomTwoHandleSlider::RUXCustomTwoHandleSlider(QWidget *parent)
    : RUXCustomDrawSlider(parent)
{
    d->option.widgetType = RUXCustom::TwoHandleSliderWidget;
    d->option.showToolTip = true;
    d->option.currentHandle = RUXCustomSliderStyleOption::FirstHandle;
    d->clickJump = false;
}

RUXCustomTwoHandleSlider::~RUXCustomTwoHandleSlider() = default;

void RUXCustomTwoHandleSlider::cInitValue(qint64 first, qint64 second)
{
    d->option.value = first;
    d->option.value2 = second;
    update();
}

void RUXCustomTwoHandleSlider::cSetLittleValue(qint64 value)
{
    qint64 &little = d->option.value2 < d->option.value ? d->option.value2 : d->option.value;
    little = value;
    update();
}

qint64 RUXCustomTwoHandleSlider::cLittleValue() const
{
    return std::min(d->option.value, d->option.value2);
}

void RUXCustomTwoHandleSlider::cSetLargeValue(qint64 value)
{
    qint64 &large = d->option.value2 > d->option.value ? d->option.value2 : d->option.value;
    large = value;
    update();
}

qint64 RUXCustomTwoHandleSlider::cLargeValue() const
{
    return std::max(d->option.value, d->option.value2);
}

void RUXCustomTwoHandleSlider::cIncreaseCurrentHandle()
{
    d->stepCurrentHandle(d->option.singleStep);
    update();
}

void RUXCustomTwoHandleSlider::cDecreaseCurrentHandle()
{
    d->stepCurrentHandle(-d->option.singleStep);
    update();
}

void RUXCustomTwoHandleSlider::initStyleOption()
{
    RUXCustomDrawSlider::initStyleOption();
    d->settleSecondHandle();
}

void RUXCustomTwoHandleSlider::mouseMoveEvent(QMouseEvent *event)
{
    const SliderSignals emitter(this, event);
    RUXCustomDrawSlider::mouseMoveEvent(event);
    if (!emitter.sliderIsAlive() || !d->option.handle2Pressed)
        return;
    const bool changed = d->setSecondHandleX(event->x());
    emitter.reportMove(changed, d->option.value2);
}

void RUXCustomTwoHandleSlider::mousePressEvent(QMouseEvent *event)
{
    RUXCustomDrawSlider::mousePressEvent(event);
    if (d->option.handle1Pressed || !d->option.handle2Rect.contains(event->pos()))
        return;
    d->option.handle2Pressed = true;
    d->option.currentHandle = RUXCustomSliderStyleOption::SecondHandle;
    update();
}

void RUXCustomTwoHandleSlider::mouseReleaseEvent(QMouseEvent *event)
{
    const SliderSignals emitter(this, event);
    RUXCustomDrawSlider::mouseReleaseEvent(event);
    if (!emitter.sliderIsAlive() || !d->option.handle2Pressed)
        return;
    d->option.handle2Pressed = false;
    const bool changed = d->setSecondHandleX(event->x());
    emitter.reportRelease(changed, d->option.value2);
}
