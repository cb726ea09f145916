#include "controls/RUXCustomDrawSliderPrivate.h"

#include <algorithm>
#include <utility>

WideInteger RUXCustomDrawSliderPrivate::stageLength(int stage) const
{
    const WideInteger end = stage + 1 < stages.size() ? stages[stage + 1] : span();
    return end - stages[stage];
}

qint64 RUXCustomDrawSliderPrivate::valueFromPosition(double position) const
{
    const int units = int(position * kPositionUnits);
    const int unitsPerStage = kPositionUnits / stages.size();
    const int stage = std::min(units / unitsPerStage, stages.size() - 1);
    const WideInteger intoStage =
        stageLength(stage).scaled(units - stage * unitsPerStage, unitsPerStage);
    return snapToStep(intoStage + stages[stage] + option.minimum);
}

qint64 RUXCustomDrawSliderPrivate::snapToStep(WideInteger value) const
{
    const qint64 step = option.singleStep;
    const WideInteger offset = std::max<WideInteger>(value - option.minimum, 0);
    const qint64 rest = offset.modulo(step);
    const WideInteger snapped = offset - rest + (rest > step / 2 ? step : 0);
    return std::min<WideInteger>(snapped + option.minimum, option.maximum).toInt64();
}

double RUXCustomDrawSliderPrivate::positionFromValue(qint64 value) const
{
    const WideInteger offset = WideInteger(value) - option.minimum;
    int stage = 0;
    while (stage + 1 < stages.size() && !(offset < stages[stage + 1]))
        ++stage;

    const WideInteger length = stageLength(stage);
    if (span() < 1 || length < 1)
        return 1;
    const double intoStage = (offset - stages[stage]).toDouble() / length.toDouble();
    return std::clamp((stage + intoStage) / stages.size(), 0.0, 1.0);
}

bool RUXCustomDrawSliderPrivate::setHandleX(int x, double &position, qint64 &value) const
{
    if (x <= option.grooveStartX)
        position = 0;
    else if (x >= option.grooveEndX)
        position = 1;
    else
        position = double(x - option.grooveStartX) / (option.grooveEndX - option.grooveStartX);

    const qint64 newValue = valueFromPosition(position);
    return std::exchange(value, newValue) != newValue;
}

bool RUXCustomDrawSliderPrivate::setFirstHandleX(int x)
{
    return setHandleX(x, option.position1, option.value);
}

bool RUXCustomDrawSliderPrivate::setSecondHandleX(int x)
{
    return setHandleX(x, option.position2, option.value2);
}

void RUXCustomDrawSliderPrivate::settleFirstHandle()
{
    if (!option.handle1Pressed)
        option.position1 = positionFromValue(option.value);
}

void RUXCustomDrawSliderPrivate::settleSecondHandle()
{
    if (!option.handle2Pressed)
        option.position2 = positionFromValue(option.value2);
}

void RUXCustomDrawSliderPrivate::stepCurrentHandle(qint64 distance)
{
    const bool isFirst = option.currentHandle == RUXCustomSliderStyleOption::FirstHandle;
    qint64 &value = isFirst ? option.value : option.value2;
    // Not std::clamp(): the range may be reversed, and then the minimum wins.
    const WideInteger moved = std::min<WideInteger>(WideInteger(value) + distance, option.maximum);
    value = std::max<WideInteger>(moved, option.minimum).toInt64();
}
