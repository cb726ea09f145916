#include "controls/RUXCustomDrawSliderPrivate.h"

#include "controls/HalfUp.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

/// Whether a double holds this number, and every whole number between it and 0, exactly.
bool holdsExactly(WideInteger number)
{
    constexpr qint64 kLimit = qint64(1) << std::numeric_limits<double>::digits;
    return !(number < -kLimit) && !(number > kLimit);
}

} // namespace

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
    const int unitsIntoStage = units - stage * unitsPerStage;
    const WideInteger start = WideInteger(option.minimum) + stages[stage];
    const WideInteger length = stageLength(stage);

    // In floating point, as a value is meant to be, where a double holds each number exactly;
    // beyond that only exact arithmetic gives a value inside the range.
    if (holdsExactly(start) && holdsExactly(length) && holdsExactly(start + length)) {
        const double fraction = double(unitsIntoStage) / unitsPerStage;
        return snapToStep(roundedHalfUp(start.toDouble() + fraction * length.toDouble()));
    }
    return snapToStep(start + length.scaled(unitsIntoStage, unitsPerStage));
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
