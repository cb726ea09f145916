#pragma once

#include <QtGlobal>

#include <tuple>

/// A signed integer of 96 bits: room for sums of a few qint64 and for small multiples of those.
class WideInteger
{
public:
    WideInteger(qint64 value)
        : WideInteger(0, value)
    {
    }

    /// The value must fit.
    qint64 toInt64() const { return m_high * kBase + m_low; }
    double toDouble() const { return double(m_high) * kBase + double(m_low); }

    friend WideInteger operator+(WideInteger a, WideInteger b)
    {
        return {a.m_high + b.m_high, a.m_low + b.m_low};
    }
    friend WideInteger operator-(WideInteger a, WideInteger b)
    {
        return {a.m_high - b.m_high, a.m_low - b.m_low};
    }
    friend bool operator<(WideInteger a, WideInteger b)
    {
        return std::tie(a.m_high, a.m_low) < std::tie(b.m_high, b.m_low);
    }
    friend bool operator>(WideInteger a, WideInteger b) { return b < a; }

    /// Times a small fraction with a positive denominator. A half is rounded upward.
    WideInteger scaled(int numerator, int denominator) const
    {
        const WideInteger doubled(2 * m_high * numerator, 2 * m_low * numerator + denominator);
        const qint64 divisor = 2 * qint64(denominator);
        const qint64 high = dividedDown(doubled.m_high, divisor);
        const qint64 rest = doubled.m_high - high * divisor;
        return {high, (rest * kBase + doubled.m_low) / divisor};
    }

    /// For a value that is not negative and a positive divisor.
    qint64 modulo(qint64 divisor) const
    {
        // Bit by bit, as a remainder can be doubled, but no more, within 64 bits.
        auto rest = quint64(m_high % divisor);
        for (qint64 bit = kBase / 2; bit != 0; bit /= 2)
            rest = (2 * rest + ((m_low & bit) != 0 ? 1 : 0)) % quint64(divisor);
        return qint64(rest);
    }

private:
    static constexpr qint64 kBase = qint64(1) << 32;

    static qint64 dividedDown(qint64 dividend, qint64 divisor)
    {
        return dividend / divisor - (dividend % divisor < 0 ? 1 : 0);
    }

    WideInteger(qint64 high, qint64 low)
        : m_high(high + dividedDown(low, kBase))
        , m_low(low - dividedDown(low, kBase) * kBase)
    {
    }

    qint64 m_high;
    qint64 m_low; ///< From 0 to kBase - 1.
};
