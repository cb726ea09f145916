#pragma once

/// The lowest and the highest date, time or date-time allowed. A null bound is no limit.
template <typename Value>
struct Bounds
{
    bool isBelow(const Value &value) const { return minimum.isValid() && value < minimum; }
    bool isAbove(const Value &value) const { return maximum.isValid() && value > maximum; }
    bool contains(const Value &value) const { return !isBelow(value) && !isAbove(value); }

    /// The minimum wins if the bounds cross.
    Value nearestTo(const Value &value) const
    {
        const Value capped = isAbove(value) ? maximum : value;
        return isBelow(capped) ? minimum : capped;
    }

    /// These bounds, with those of `fallback` where there are none.
    Bounds orElse(const Bounds &fallback) const
    {
        return {minimum.isValid() ? minimum : fallback.minimum,
                maximum.isValid() ? maximum : fallback.maximum};
    }

    Value minimum;
    Value maximum;
};
