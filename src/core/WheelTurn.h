#pragma once

#include <QWheelEvent>

#include <cstdlib>

/// How far the wheel was turned along its main axis, as QWheelEvent::delta() told before Qt
/// deprecated it: the larger component of the angle, the vertical one when both are as large.
inline int wheelTurn(const QWheelEvent &event)
{
    const QPoint angle = event.angleDelta();
    // In 64 bits, as the magnitude of the lowest int does not fit in one.
    return std::abs(qint64(angle.x())) > std::abs(qint64(angle.y())) ? angle.x() : angle.y();
}
