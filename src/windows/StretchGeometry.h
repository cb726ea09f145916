#pragma once

#include <Zintra/RUXCustomMainWindow.h>

/// The zone of a point from which no edge can be dragged.
constexpr auto kNoZone = RUXCustomMainWindow::StrechEdge(0);

/// Which of the allowed edges and corners of `window` a point inside it would drag.
RUXCustomMainWindow::StrechEdge stretchZoneAt(const QRect &window, QPoint point,
                                              RUXCustomMainWindow::StrechEdges allowed);

/// The window after `zone` is dragged by `distance`. Only the left and top edges stop at `minimum`:
/// they would otherwise push the window along, whereas Qt itself stops the other two.
QRect stretchedGeometry(QRect window, RUXCustomMainWindow::StrechEdge zone, QPoint distance,
                        QSize minimum);
