/*
 * Builds the rounded outline of a box and paints its four border lines through Qt's private style
 * sheet code. borderClipPath() first settles the radii with normalise(), then walks clockwise from
 * the top left, joining straight lines and quarter arcs. drawBorderEdges() works apart from it and
 * hands the radii to qDrawBorder() as they came.
 */
#include "core/BorderEdges.h"

#include <Zintra/RUXCustomGlobal.h>

#include <QPainter>
#include <private/qcssutil_p.h>

#include <algorithm>

using namespace RUXCustom;

namespace {

constexpr QSize kSquare(0, 0);

// The height pass sees the result of the width pass, so a pair dropped for width no longer counts
// against the corners above or below it. In a rectangle 100 wide, radii 50 and 50 stay, while 60
// and 50 both become square.
void normalise(BorderRadii &radii, const QRect &rect)
{
    // An invalid QSize is (-1, -1), which would make the sums below too small.
    for (QSize &radius : radii)
        radius = radius.expandedTo(kSquare);

    for (const auto &[left, right] : {std::pair(LeftTop, RightTop), {LeftBottom, RightBottom}}) {
        if (radii[left].width() + radii[right].width() > rect.width())
            radii[left] = radii[right] = kSquare;
    }
    for (const auto &[top, bottom] : {std::pair(LeftTop, LeftBottom), {RightTop, RightBottom}}) {
        if (radii[top].height() + radii[bottom].height() > rect.height())
            radii[top] = radii[bottom] = kSquare;
    }
}

} // namespace

QPainterPath borderClipPath(const QRect &rect, const BorderWidths &widths, BorderRadii radii)
{
    normalise(radii, rect);
    if (std::all_of(radii.begin(), radii.end(), [](QSize radius) { return radius == kSquare; }))
        return {};

    const QRectF outer(rect);
    const QRectF middle = outer.adjusted(widths[Left] / 2.0, widths[Top] / 2.0,
                                         -widths[Right] / 2.0, -widths[Bottom] / 2.0);
    const auto ellipse = [&](BorderCorner corner, BorderEdge side, BorderEdge end) {
        return QSizeF(2 * radii[corner] - QSize(widths[side], widths[end]));
    };
    const QSizeF topRight = ellipse(RightTop, Right, Top);
    const QSizeF bottomRight = ellipse(RightBottom, Right, Bottom);
    const QSizeF bottomLeft = ellipse(LeftBottom, Left, Bottom);
    const QSizeF topLeft = ellipse(LeftTop, Left, Top);

    // The two arcs on the left sit on whole pixels vertically, where Qt's own outline has them.
    const int topLeftY = rect.top() + widths[Top] / 2;
    const int bottomLeftY =
        rect.top() + rect.height() - 2 * radii[LeftBottom].height() + widths[Bottom] / 2;
    constexpr qreal kQuarterClockwise = -90;

    QPainterPath path;
    path.moveTo(outer.left() + radii[LeftTop].width(), middle.top());
    path.lineTo(outer.right() - radii[RightTop].width(), middle.top());
    path.arcTo({{middle.right() - topRight.width(), middle.top()}, topRight}, 90,
               kQuarterClockwise);
    path.lineTo(middle.right(), outer.bottom() - radii[RightBottom].height());
    path.arcTo({{middle.right() - bottomRight.width(), middle.bottom() - bottomRight.height()},
                bottomRight},
               0, kQuarterClockwise);
    path.lineTo(outer.left() + radii[LeftBottom].width(), middle.bottom());
    path.arcTo({QPointF(middle.left(), bottomLeftY), bottomLeft}, 270, kQuarterClockwise);
    path.lineTo(middle.left(), outer.top() + radii[LeftTop].height());
    path.arcTo({QPointF(middle.left(), topLeftY), topLeft}, 180, kQuarterClockwise);
    path.closeSubpath();
    return path;
}

void drawBorderEdges(QPainter *painter, const QRect &rect, const BorderParameter &border)
{
    // Qt counts the edges clockwise from the top; its corners are in our order.
    constexpr std::array<QCss::BorderStyle, 4> kStyles = {
        QCss::BorderStyle_Solid, QCss::BorderStyle_Solid, QCss::BorderStyle_Solid,
        QCss::BorderStyle_Solid};
    const auto clockwise = [](const auto &edges) {
        return std::array{edges[Top], edges[Right], edges[Bottom], edges[Left]};
    };
    // The arrays from clockwise() are temporaries that live until the end of this statement, so
    // their data() pointers must not be stored in variables first.
    qDrawBorder(painter, rect, kStyles.data(), clockwise(border.widths).data(),
                clockwise(border.colours).data(), border.radii.data());
}
