#include "views/BalloonGeometry.h"

#include <algorithm>

namespace {

constexpr int tipLineSpacing = 3;
constexpr int tipArrowPosition = 80; // percent of the width
constexpr int tipHorizontalInset = 5;
constexpr int tipVerticalInset = 5;

constexpr int kArrowHeight = 10;
constexpr int kArrowHalfWidth = 6;
constexpr int kCorner = 3;
constexpr int kTextOffset = 2;
constexpr int kGapBelowPoint = 8;
constexpr int kGapAbovePoint = 16;

constexpr int kHeightAroundText = kArrowHeight + 2 * tipVerticalInset;

int arrowX(QSize size)
{
    return size.width() * tipArrowPosition / 100;
}

} // namespace

QSize Balloon::sizeAround(QSize labelSize, int lineBreaks)
{
    return labelSize
           + QSize(2 * tipHorizontalInset, lineBreaks * tipLineSpacing + kHeightAroundText);
}

QPoint Balloon::position(QSize size, QPoint point, const QRect &screen)
{
    const int lastX = screen.right() + 1 - size.width();
    const int lastY = screen.bottom() + 1 - size.height();

    int y = point.y() + kGapBelowPoint;
    if (y > lastY)
        y = point.y() - size.height() - kGapAbovePoint;

    // A balloon larger than the screen keeps its left and its bottom edge on it.
    return {std::max(std::min(point.x() - arrowX(size), lastX), screen.left()),
            std::min(std::max(y, screen.top()), lastY)};
}

QPainterPath Balloon::outline(QSize size)
{
    const int right = size.width();
    const int bottom = size.height();
    const int top = kArrowHeight;
    const int arrow = arrowX(size);

    QPainterPath path;
    path.moveTo(right - kCorner, top);
    path.lineTo(arrow + kArrowHalfWidth, top);
    path.lineTo(arrow, 0);
    path.lineTo(arrow - kArrowHalfWidth, top);
    path.lineTo(kCorner, top);
    path.quadTo(0, top, 0, top + kCorner);
    path.lineTo(0, bottom - kCorner);
    path.quadTo(0, bottom, kCorner, bottom);
    path.lineTo(right - kCorner, bottom);
    path.quadTo(right, bottom, right, bottom - kCorner);
    path.lineTo(right, top + kCorner);
    path.quadTo(right, top, right - kCorner, top);
    path.closeSubpath();
    return path;
}

QVector<QLine> Balloon::edges(QSize size)
{
    const int right = size.width();
    const int bottom = size.height();
    const int top = kArrowHeight;
    const int arrow = arrowX(size);

    // The arrow's sides lie a pixel inside the outline, where the mask does not cut them off.
    return {{arrow + kArrowHalfWidth, top, right - kCorner, top},
            {arrow + kArrowHalfWidth - 1, top, arrow, 1},
            {arrow - kArrowHalfWidth + 1, top, arrow, 1},
            {arrow - kArrowHalfWidth, top, kCorner, top},
            {0, top + kCorner, 0, bottom - kCorner},
            {kCorner, bottom, right - kCorner, bottom},
            {right, top + kCorner, right, bottom - kCorner}};
}

QRect Balloon::lineRect(QSize size, int index, int count)
{
    const int height = (size.height() - count * tipLineSpacing - kHeightAroundText) / count;
    const int top = kArrowHeight + tipVerticalInset + kTextOffset;
    return {tipHorizontalInset + kTextOffset, top + index * (height + tipLineSpacing), size.width(),
            height};
}
