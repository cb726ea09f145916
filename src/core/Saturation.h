#pragma once

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

/// Converts to a signed integer type as a cast does, toward zero, but gives the type's nearest
/// limit where a cast would overflow, and 0 for NaN.
template <typename Integer, typename Number>
Integer saturated(Number value)
{
    using Limits = std::numeric_limits<Integer>;
    if constexpr (std::is_floating_point_v<Number>) {
        if (std::isnan(value))
            return 0;
    }
    if (value >= Number(Limits::max()))
        return Limits::max();
    if (value <= Number(Limits::min()))
        return Limits::min();
    return Integer(value);
}

/// Limits a length or coordinate from outside to what a widget can have, so that sums of a few of
/// them cannot overflow.
inline int boundedPixels(int pixels)
{
    return std::clamp(pixels, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

/// The same for a length that cannot be negative.
inline int boundedLength(int pixels)
{
    return std::clamp(pixels, 0, QWIDGETSIZE_MAX);
}

/// The nearest size that a widget can be given; Qt warns of any other.
inline QSize validWidgetSize(QSize size)
{
    return {boundedLength(size.width()), boundedLength(size.height())};
}
