/*
 * Turns the host's rectangle into pixels and back, finds what the pointer is over and computes
 * what a drag makes of the rectangle. The functions hold no state: the caller passes in the
 * rectangle, the visible part and the pointer. Dragging and drawing split the rectangle into a
 * horizontal and a vertical span, treat each alike and join them again.
 */
#include "windows/DrawRectGeometry.h"

#include "core/Saturation.h"

namespace DrawRect {

namespace {

float pixelsPerUnit(int pixels, int units)
{
    // The fallback of 1 keeps the factor above 0, so toVirtual() can divide by it. 500 pixels for
    // 1000 units give 0.5.
    return pixels > 0 && units > 0 ? float(pixels) / float(units) : 1;
}

int truncatedPixels(float value)
{
    return boundedPixels(saturated<int>(value));
}

int roundedPixels(float value)
{
    // Rounds halves upwards on both sides of 0: 2.5 becomes 3 and -2.5 becomes -2.
    return truncatedPixels(std::floor(value + 0.5F));
}

/// One direction of a rectangle; `end` is the first pixel beyond it.
struct Span
{
    int start;
    int end;
};

Span horizontal(const QRect &rect)
{
    return {rect.x(), rect.x() + rect.width()};
}

Span vertical(const QRect &rect)
{
    return {rect.y(), rect.y() + rect.height()};
}

QRect rectOf(Span x, Span y)
{
    return {x.start, y.start, x.end - x.start, y.end - y.start};
}

// Each edge stops at the view, then at `minimum` from the opposite edge, so the minimum wins. With
// span 10 to 50, view 0 to 100 and minimum 20, an offset of 60 takes the start to 30 or the end to
// 100.
Span draggedSpan(Span span, bool byStart, bool byEnd, int offset, Span view, int minimum)
{
    const int start = std::min(std::max(span.start + offset, view.start), span.end - minimum);
    const int end = std::max(std::min(span.end + offset, view.end), span.start + minimum);
    if (byStart && byEnd) {
        // The edge in front decides how far the whole span moves, so its length is kept. In the
        // example above, both edges shift by 50, to 60 and 100.
        const int shift = offset <= 0 ? start - span.start : end - span.end;
        return {span.start + shift, span.end + shift};
    }
    return {byStart ? start : span.start, byEnd ? end : span.end};
}

// The points may come in either order, and `view.start` adds the scroll position. The pixel under
// the far point is included: 30 to 60 gives 30 to 61. If the drag is shorter than `minimum`, the
// start moves back: 30 to 35 with minimum 20 gives 15 to 36.
Span drawnSpan(int from, int to, Span view, int minimum)
{
    const int low = std::min(from, to) + view.start;
    const int high = std::max(from, to) + view.start;
    const int first = std::min(std::max(low, view.start), high - minimum);
    const int last = std::max(std::min(high, view.end), first + minimum);
    return {first, last + 1};
}

bool isWithin(int value, int low, int high)
{
    return low <= value && value <= high;
}

/// Unlike QRect::contains(), false for a rectangle whose edges have crossed.
bool isInside(QPoint point, const QRect &rect)
{
    return rect.isValid() && rect.contains(point);
}

} // namespace

Scale::Scale(const VirtualRect &range, QSize widgetSize)
    : m_origin(range.x, range.y)
    , m_x(pixelsPerUnit(widgetSize.width(), range.width))
    , m_y(pixelsPerUnit(widgetSize.height(), range.height))
{
}

QRect Scale::toPixels(const VirtualRect &rect) const
{
    // The difference is taken in 64 bits, as two ints far apart would overflow.
    return {roundedPixels(float(qint64(rect.x) - m_origin.x()) * m_x),
            roundedPixels(float(qint64(rect.y) - m_origin.y()) * m_y),
            roundedPixels(float(rect.width) * m_x), roundedPixels(float(rect.height) * m_y)};
}

QSize Scale::toPixels(QSize minimumSize) const
{
    // Cut off rather than rounded, so the minimum in pixels does not exceed the exact one: 7.5
    // becomes 7.
    return {truncatedPixels(float(minimumSize.width()) * m_x),
            truncatedPixels(float(minimumSize.height()) * m_y)};
}

VirtualRect Scale::toVirtual(const QRect &rect) const
{
    return {saturated<int>(float(rect.x()) / m_x + float(m_origin.x())),
            saturated<int>(float(rect.y()) / m_y + float(m_origin.y())),
            saturated<int>(float(rect.width()) / m_x), saturated<int>(float(rect.height()) / m_y)};
}

QPoint bounded(QPoint point)
{
    return {boundedPixels(point.x()), boundedPixels(point.y())};
}

Zones zonesAt(QPoint pointer, const QRect &rect, const QRect &view)
{
    constexpr int kReach = kBorder / 2;
    // The dialog's margin is not allowed for: the zones lie that much above and left of the edges.
    const QRect shown = rect.translated(-view.topLeft());
    const auto isNear = [](int value, int edge) { return std::abs(value - edge) <= kReach; };
    const int rightEdge = shown.right() + 1;
    const int bottomEdge = shown.bottom() + 1;

    // The two axes are tested apart, and together they give a corner. If the shown edges are at
    // 20, 120, 20 and 80, the pointer at (118, 83) gets RightEdge and BottomEdge. In a rectangle
    // so narrow that both sides are near, the right or bottom edge wins, so it can still be pulled
    // larger.
    Zones zones;
    if (isWithin(pointer.y(), shown.top() - kReach, bottomEdge + kReach)) {
        if (isNear(pointer.x(), rightEdge))
            zones |= RightEdge;
        else if (isNear(pointer.x(), shown.left()))
            zones |= LeftEdge;
    }
    if (isWithin(pointer.x(), shown.left() - kReach, rightEdge + kReach)) {
        if (isNear(pointer.y(), bottomEdge))
            zones |= BottomEdge;
        else if (isNear(pointer.y(), shown.top()))
            zones |= TopEdge;
    }
    // No edge was found if the flags are 0, which differs from NoZone, a flag of its own.
    if (zones)
        return zones;
    return isInside(pointer, shown.adjusted(kReach, kReach, -kReach, -kReach)) ? Inside : NoZone;
}

Qt::CursorShape cursorShape(Zones zones)
{
    const bool sideways = zones & (LeftEdge | RightEdge);
    const bool upright = zones & (TopEdge | BottomEdge);
    if (sideways && upright) {
        // Top left and bottom right have both flags or neither, so equality picks their shared
        // diagonal.
        return zones.testFlag(LeftEdge) == zones.testFlag(TopEdge) ? Qt::SizeFDiagCursor
                                                                   : Qt::SizeBDiagCursor;
    }
    if (sideways)
        return Qt::SizeHorCursor;
    if (upright)
        return Qt::SizeVerCursor;
    return zones.testFlag(Inside) ? Qt::SizeAllCursor : Qt::ArrowCursor;
}

bool isHovered(QPoint pointer, const QRect &rect, const QRect &view)
{
    constexpr int kSmallestWithHandles = 4 * kBorder;
    // Takes off the margin and adds the scroll position, which gives pixels of the drawing widget.
    const QPoint inWidget = pointer - QPoint(kMargin, kMargin) + view.topLeft();
    return rect.width() >= kSmallestWithHandles && rect.height() >= kSmallestWithHandles
           && rect.contains(inWidget) && isInside(inWidget, view);
}

Handles handles(const QRect &rect, const QRect &view)
{
    // The nudge centres the handle on the painted edge lines. For a left edge at 10 in an
    // unscrolled view, the handle starts at 11 and its centre is 15, which is the line at 11 plus
    // the dialog's margin of 4.
    const auto handle = [&](QPoint corner, QPoint nudge) {
        return isInside(corner, view)
                   ? QRect(corner - view.topLeft() + nudge, QSize(kBorder, kBorder))
                   : QRect();
    };
    return {handle(rect.topLeft(), {1, 1}), handle(rect.topRight(), {0, 1}),
            handle(rect.bottomLeft(), {1, 0}), handle(rect.bottomRight(), {0, 0})};
}

QRect dragged(const QRect &rect, Zones zones, QPoint offset, const QRect &view, QSize minimum)
{
    // Inside counts as holding all four edges, which makes draggedSpan() move the rectangle
    // instead of resizing it.
    const auto holds = [zones](Zone edge) { return bool(zones & (edge | Inside)); };
    return rectOf(draggedSpan(horizontal(rect), holds(LeftEdge), holds(RightEdge), offset.x(),
                              horizontal(view), minimum.width()),
                  draggedSpan(vertical(rect), holds(TopEdge), holds(BottomEdge), offset.y(),
                              vertical(view), minimum.height()));
}

QRect spanned(QPoint from, QPoint to, const QRect &view, QSize minimum)
{
    return rectOf(drawnSpan(from.x(), to.x(), horizontal(view), minimum.width()),
                  drawnSpan(from.y(), to.y(), vertical(view), minimum.height()));
}

} // namespace DrawRect
