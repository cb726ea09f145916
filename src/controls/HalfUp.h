#pragma once

#include "core/Saturation.h"

#include <cmath>

/// The nearest whole number, a half rounded upward, as the sliders give their values.
inline qint64 roundedHalfUp(double number)
{
    // Not floor(number + 0.5), which rounds the sum itself and so gives 1 for the double just
    // below a half.
    const double below = std::floor(number);
    return saturated<qint64>(number - below >= 0.5 ? below + 1 : below);
}
