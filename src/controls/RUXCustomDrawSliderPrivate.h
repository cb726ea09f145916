#pragma once

#include "controls/WideInteger.h"

#include <Zintra/RUXCustomSliderStyleOption.h>

#include <QList>

/// The state of a painted slider, and the mapping between its pixels, positions and values.
class RUXCustomDrawSliderPrivate
{
public:
    /// The mouse reaches this many positions past the first, whatever the range.
    static constexpr int kPositionUnits = 1000;

    /// Negative for a reversed range.
    WideInteger span() const { return WideInteger(option.maximum) - option.minimum; }

    /// Each moves its handle to a mouse position, and returns whether that changed its value.
    bool setFirstHandleX(int x);
    bool setSecondHandleX(int x);

    /// Each puts its handle where its value is, unless it is following the mouse.
    void settleFirstHandle();
    void settleSecondHandle();

    void stepCurrentHandle(qint64 distance);

    /// Whether a release anywhere moves the first handle there.
    bool clickJump = true;
    /// Where each stage starts, from the minimum; 1 to kPositionUnits entries.
    QList<qint64> stages{0};
    RUXCustomSliderStyleOption option;

private:
    WideInteger stageLength(int stage) const;
    qint64 valueFromPosition(double position) const;
    qint64 snapToStep(WideInteger value) const;
    double positionFromValue(qint64 value) const;
    bool setHandleX(int x, double &position, qint64 &value) const;
};
