#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QRect>

#include <array>

/// In the order of RUXCustom::BorderEdge.
using BorderWidths = std::array<int, 4>;
/// In the order of RUXCustom::BorderCorner. An invalid size is a square corner.
using BorderRadii = std::array<QSize, 4>;

/// One border, gathered afresh for each paint.
struct BorderParameter
{
    BorderWidths widths{};
    BorderRadii radii;
    std::array<QBrush, 4> colours;
};

/// The rounded outline through the middle of the border lines; empty if no corner is rounded.
/// Two neighbouring radii that do not fit into `rect` together are both dropped.
QPainterPath borderClipPath(const QRect &rect, const BorderWidths &widths, BorderRadii radii);

/// Draws the four solid edges and their rounded corners, as a Qt style sheet does.
void drawBorderEdges(QPainter *painter, const QRect &rect, const BorderParameter &border);
