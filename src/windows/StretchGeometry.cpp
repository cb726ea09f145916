/*
 * Finds the edge or corner that a pointer position would drag, and works out the window's
 * rectangle after such a drag. The first function yields a zone, and the second takes one with the
 * distance moved. Neither keeps state, so the caller holds the zone between the two calls.
 */
#include "windows/StretchGeometry.h"

#include <algorithm>

using Window = RUXCustomMainWindow;

namespace {

// How far a zone reaches in from the window's outermost pixel.
constexpr int kLeftTopReach = 10;
// QRect::right() is the last pixel inside. In a window 100 wide from x = 0 the right zone is 90 to
// 99, and the left zone 0 to 10.
constexpr int kRightBottomReach = 9;

constexpr auto kLeftZones = Window::StrechLeft | Window::StrechTopLeft | Window::StrechBottomLeft;
constexpr auto kRightZones =
    Window::StrechRight | Window::StrechTopRight | Window::StrechBottomRight;
constexpr auto kTopZones = Window::StrechTop | Window::StrechTopLeft | Window::StrechTopRight;
constexpr auto kBottomZones =
    Window::StrechBottom | Window::StrechBottomLeft | Window::StrechBottomRight;

} // namespace

Window::StrechEdge stretchZoneAt(const QRect &window, QPoint point, Window::StrechEdges allowed)
{
    const bool atRight = point.x() >= window.right() - kRightBottomReach;
    // In a window so narrow that the zones overlap, right wins over left; below, bottom likewise
    // wins over top.
    const bool atLeft = !atRight && point.x() <= window.left() + kLeftTopReach;
    const auto choose = [&](Window::StrechEdge left, Window::StrechEdge middle,
                            Window::StrechEdge right) {
        if (atRight && allowed.testFlag(right))
            return right;
        if (atLeft && allowed.testFlag(left))
            return left;
        // A corner that is not allowed falls back to the top or bottom edge, but not to the side
        // edge.
        return allowed.testFlag(middle) ? middle : kNoZone;
    };

    if (point.y() >= window.bottom() - kRightBottomReach)
        return choose(Window::StrechBottomLeft, Window::StrechBottom, Window::StrechBottomRight);
    if (point.y() <= window.top() + kLeftTopReach)
        return choose(Window::StrechTopLeft, Window::StrechTop, Window::StrechTopRight);
    return choose(Window::StrechLeft, kNoZone, Window::StrechRight);
}

QRect stretchedGeometry(QRect window, Window::StrechEdge zone, QPoint distance, QSize minimum)
{
    if (kLeftZones & zone)
        window.setLeft(std::min(window.left() + distance.x(), window.right() - minimum.width()));
    // Dragged past the left edge, the width stops at 1 and never becomes empty or negative.
    if (kRightZones & zone)
        window.setWidth(std::max(window.width() + distance.x(), 1));
    if (kTopZones & zone)
        window.setTop(std::min(window.top() + distance.y(), window.bottom() - minimum.height()));
    if (kBottomZones & zone)
        window.setHeight(std::max(window.height() + distance.y(), 1));
    return window;
}
