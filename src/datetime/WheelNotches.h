#pragma once

#include "core/WheelTurn.h"

/// The whole notches that the wheel was turned along its main axis; positive is away from the user.
inline int wheelNotches(const QWheelEvent &event)
{
    return wheelTurn(event) / QWheelEvent::DefaultDeltasPerStep;
}
