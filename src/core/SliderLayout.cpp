/*
 * Turns a slider's rectangle and the room that its parts need into the rectangles to paint. The
 * constructor fixes the band and the top of the balloons, and the other methods compute from these
 * without changing the layout. A position becomes an x through xAt(), which then goes into
 * segment(), handle() or marker(). Ends are exclusive, whereas QRect's right() and bottom() name
 * the last pixel, hence the many steps of one.
 */
#include "core/SliderLayout.h"

#include "core/Saturation.h"

#include <algorithm>

namespace {

constexpr int kRingWidth = 1;
constexpr int kGapAfterGroove = 6;
constexpr int kGapBelowBand = 4;
constexpr int kTailHeight = 4;
constexpr int kTailHalfWidth = 4;

} // namespace

SliderLayout::SliderLayout(const QRect &rect, const SliderMetrics &metrics)
    : m_rect(rect)
    , m_thickness(metrics.thickness)
{
    // The rings of the dots stand out above and below the groove, so the band must hold them even
    // where the handle is lower.
    const int bandHeight = std::max(metrics.handleHeight, metrics.thickness + 2 * kRingWidth);
    const int spare = rect.height() - metrics.textRoom - metrics.balloonRoom - bandHeight;
    // At top 0 and height 100, with 24 for balloons, 20 for texts and a band of 16, 40 are spare:
    // balloons start at 20 and the band at 44.
    m_balloonTop = rect.top() + std::max(spare / 2, rect.top());
    m_band = QRect(rect.left() + metrics.sideRoom, m_balloonTop + metrics.balloonRoom,
                   rect.width() - 2 * metrics.sideRoom, bandHeight);
}

int SliderLayout::xAt(double position) const
{
    // Adding 0.5 rounds to the nearest pixel: with a groove from 2 to 102, position 0.256 gives
    // 28.1 and so 28. Positions above 1 stop at the groove's end.
    const int x = saturated<int>(grooveStart() + grooveLength() * position + 0.5);
    return std::min(boundedPixels(x), grooveEnd());
}

QRect SliderLayout::segment(int from, int to) const
{
    return {from, centerY() - m_thickness / 2, to - from, m_thickness};
}

QRect SliderLayout::handle(int x, QSize size) const
{
    // A handle 16 wide on a groove ending at 102 starts at 86 at the latest, and never left of 0
    // unless the groove is too short for it.
    const int left = std::min(std::max(x - size.width() / 2, 0), grooveEnd() - size.width());
    const int top = std::max(centerY() - size.height() / 2, 0);
    return {QPoint(left, top), size};
}

QRect SliderLayout::marker(int x) const
{
    return {x - m_thickness / 2, centerY() - m_thickness / 2, m_thickness, m_thickness};
}

QVector<QRect> SliderLayout::dotRings(int count) const
{
    if (count < 2)
        return {};
    const int radius = m_thickness / 2 + kRingWidth;
    // A groove of 100 with thickness 6 has rings 8 wide; five of them lie 23 apart, so the last
    // ends where the groove does. At least two dots are needed, or this would divide by zero.
    const int spacing = (grooveLength() - 2 * radius) / (count - 1);
    const QRect first(grooveStart(), std::max(centerY() - radius, 0), 2 * radius, 2 * radius);

    // With more dots than pixels all lie on the first, and there may be billions of them.
    QVector<QRect> rings(spacing == 0 ? 1 : count);
    for (int i = 0; i < rings.size(); ++i)
        rings[i] = first.translated(i * spacing, 0);
    return rings;
}

QRect SliderLayout::dotFilling(const QRect &ring) const
{
    return {ring.left() + kRingWidth, ring.top() + kRingWidth, m_thickness, m_thickness};
}

QRect SliderLayout::textBesideGroove(int left, int width) const
{
    // As high as the whole slider but centred on the band, so that vertically centred text lines
    // up with the groove.
    return {left, m_band.center().y() - m_rect.height() / 2, width, m_rect.height()};
}

QRect SliderLayout::textBeforeGroove(int width) const
{
    return textBesideGroove(m_rect.left(), width);
}

QRect SliderLayout::textAfterGroove(int width) const
{
    return textBesideGroove(m_band.right() + 1 + kGapAfterGroove, width);
}

SliderLayout::Text SliderLayout::textBelow(int index, int count) const
{
    const auto text = [this](int left, int width, Qt::Alignment alignment) {
        const QRect rect(left, m_band.bottom() + 1 + kGapBelowBand, width, m_rect.height());
        return Text{rect, alignment | Qt::AlignTop};
    };
    const int length = grooveLength();
    if (index == 0)
        return text(grooveStart(), length, Qt::AlignLeft);
    if (index == count - 1)
        return text(grooveEnd() / 2, grooveEnd() / 2, Qt::AlignRight);
    // The product can exceed an int, hence 64 bits. The first and last index have returned above,
    // so count - 1 is not zero.
    return text(int(qint64(index) * length / (count - 1)) - length / 2, length, Qt::AlignHCenter);
}

QRect SliderLayout::balloon(int anchorX, QSize size) const
{
    return {QPoint(std::max(anchorX - size.width() / 2, grooveStart()), m_balloonTop), size};
}

void SliderLayout::keepBeforeGrooveEnd(QRect &balloon) const
{
    balloon.moveRight(std::min(balloon.right(), grooveEnd() - 1));
}

void SliderLayout::separate(QRect &leftBalloon, QRect &rightBalloon) const
{
    // Say the left balloon ends at 90, the right one is 30 wide and starts at 80, and the groove
    // ends at 102. The right one moves to 91, then back to 72 to end at 101, and the left one
    // gives way to end at 71.
    rightBalloon.moveLeft(std::max(rightBalloon.left(), leftBalloon.right() + 1));
    keepBeforeGrooveEnd(rightBalloon);
    leftBalloon.moveRight(std::min(leftBalloon.right(), rightBalloon.left() - 1));
}

QRect balloonBody(const QRect &balloon)
{
    return balloon.adjusted(0, 0, 0, -kTailHeight);
}

QPolygon balloonOutline(const QRect &balloon, int anchorX)
{
    const int right = balloon.right() + 1;
    const int tip = balloon.bottom() + 1;
    const int base = tip - kTailHeight;
    const int middle = balloon.center().x();
    // Only the tip follows anchorX, while the tail's base stays in the middle, so a balloon that
    // was pushed aside still points at its handle.
    return QVector<QPoint>{
        balloon.topLeft(),     {balloon.left(), base},          {middle - kTailHalfWidth, base},
        {anchorX, tip},        {middle + kTailHalfWidth, base}, {right, base},
        {right, balloon.top()}};
}
