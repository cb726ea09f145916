#pragma once

#include <QRect>

#include <array>
#include <tuple>

/// The geometry of the rectangle-drawing dialog. Unless it says otherwise, `rect` is the rectangle
/// in the pixels of the zoomed drawing widget, `view` the part of that widget that shows, and a
/// point is in the dialog's coordinates.
namespace DrawRect {

/// The size of a handle, and twice the dialog's margin.
constexpr int kBorder = 8;
constexpr int kMargin = kBorder / 2;

/// A rectangle in the host's coordinates. Not a QRect, whose far edges could overflow.
struct VirtualRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    auto numbers() const { return std::tie(x, y, width, height); }
};

/// Converts between the host's coordinates and pixels; a result that does not fit is clamped.
class Scale
{
public:
    Scale(const VirtualRect &range, QSize widgetSize);

    QRect toPixels(const VirtualRect &rect) const;
    QSize toPixels(QSize minimumSize) const;
    VirtualRect toVirtual(const QRect &rect) const;

private:
    QPoint m_origin;
    float m_x;
    float m_y;
};

/// A point of the host's, brought near enough to the origin for sums not to overflow.
QPoint bounded(QPoint point);

/// The parts of the rectangle that the pointer can take hold of.
enum Zone { NoZone = 1, Inside = 2, LeftEdge = 4, RightEdge = 8, TopEdge = 16, BottomEdge = 32 };
Q_DECLARE_FLAGS(Zones, Zone)
Q_DECLARE_OPERATORS_FOR_FLAGS(Zones)

Zones zonesAt(QPoint pointer, const QRect &rect, const QRect &view);
Qt::CursorShape cursorShape(Zones zones);

/// Whether the pointer is over a rectangle that has room for handles.
bool isHovered(QPoint pointer, const QRect &rect, const QRect &view);
/// In the dialog's coordinates; null for a corner that is out of view.
using Handles = std::array<QRect, 4>;
Handles handles(const QRect &rect, const QRect &view);

/// The rectangle after the parts in `zones` were dragged by `offset`.
QRect dragged(const QRect &rect, Zones zones, QPoint offset, const QRect &view, QSize minimum);
/// The new rectangle that a drag from one point to another draws.
QRect spanned(QPoint from, QPoint to, const QRect &view, QSize minimum);

} // namespace DrawRect
