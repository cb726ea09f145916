#include <Zintra/RUXCustomDrawSlider.h>

#include "controls/RUXCustomDrawSliderPrivate.h"
#include "controls/SliderSignals.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr qint64 kSecondStandardStage = 5000;
constexpr qint64 kLastStandardStage = 50000;

} // namespace

RUXCustomDrawSlider::RUXCustomDrawSlider(QWidget *parent)
    : RUXCustomWidget(parent)
    , d(std::make_unique<RUXCustomDrawSliderPrivate>())
{
    cSetClassName(QLatin1String(staticMetaObject.className()));
}

RUXCustomDrawSlider::RUXCustomDrawSlider(Qt::Orientation, QWidget *parent)
    : RUXCustomDrawSlider(parent)
{
}

RUXCustomDrawSlider::~RUXCustomDrawSlider() = default;

void RUXCustomDrawSlider::cSetRange(qint64 min, qint64 max)
{
    d->option.minimum = min;
    d->option.maximum = max;
    if (d->span() > kLastStandardStage)
        cSetEnableMultiStage(true);
    update();
}

void RUXCustomDrawSlider::cSetEnableMultiStage(bool enable, QList<qint64> stages)
{
    if (!enable)
        stages = {0};
    else if (stages.isEmpty())
        stages = {0, kSecondStandardStage, kLastStandardStage};
    d->stages = stages.mid(0, RUXCustomDrawSliderPrivate::kPositionUnits);
}

void RUXCustomDrawSlider::cSetSignleStep(qint64 step)
{
    d->option.singleStep = std::max<qint64>(step, 1);
}

void RUXCustomDrawSlider::cSetValue(qint64 value)
{
    d->option.value = value;
    update();
}

qint64 RUXCustomDrawSlider::cValue() const
{
    return d->option.value;
}

void RUXCustomDrawSlider::cSetReverse(bool reverse)
{
    d->option.reverse = reverse;
    update();
}

void RUXCustomDrawSlider::cSetShowToolTip(bool show)
{
    d->option.showToolTip = show;
    update();
}

void RUXCustomDrawSlider::cSetShowTextTip(bool show, const QStringList &texts,
                                          ShowTextPosition position)
{
    d->option.showTextTip = show;
    d->option.textTips = texts;
    d->option.textTipPosition = position;
    update();
}

void RUXCustomDrawSlider::initStyleOption()
{
    d->settleFirstHandle();
}

void RUXCustomDrawSlider::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    if (!d->option.handle1Pressed)
        return;
    const bool changed = d->setFirstHandleX(event->x());
    SliderSignals(this, event).reportMove(changed, d->option.value);
}

void RUXCustomDrawSlider::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (!d->option.handle1Rect.contains(event->pos()))
        return;
    d->option.handle1Pressed = true;
    if (d->option.currentHandle != RUXCustomSliderStyleOption::NoHandle)
        d->option.currentHandle = RUXCustomSliderStyleOption::FirstHandle;
    update();
}

void RUXCustomDrawSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (!d->option.handle1Pressed && !d->clickJump)
        return;
    d->option.handle1Pressed = false;
    const bool changed = d->setFirstHandleX(event->x());
    SliderSignals(this, event).reportRelease(changed, d->option.value);
}

void RUXCustomDrawSlider::paintEvent(QPaintEvent *event)
{
    RUXCustomWidget::paintEvent(event);
    initStyleOption();
    QPainter painter(this);
    cDrawWidget(RUXCustom::CustomWidgetType(d->option.widgetType), &painter, rect(), &d->option);
}
