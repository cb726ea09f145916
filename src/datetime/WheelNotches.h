#pragma once

#include <QWheelEvent>

/// The whole notches that the wheel was turned along its main axis; positive is away from the user.
inline int wheelNotches(const QWheelEvent &event)
{
    const QPoint delta = event.angleDelta();
    return (qAbs(delta.x()) > qAbs(delta.y()) ? delta.x() : delta.y())
           / QWheelEvent::DefaultDeltasPerStep;
}
