#pragma once

#include <Zintra/RUXCustomMainWindow.h>

#include <QVector>

/// The zone of a point from which no edge can be dragged.
constexpr auto kNoZone = RUXCustomMainWindow::StrechEdge(0);

/// Which of the allowed edges and corners of `window` a point inside it would drag.
RUXCustomMainWindow::StrechEdge stretchZoneAt(const QRect &window, QPoint point,
                                              RUXCustomMainWindow::StrechEdges allowed);

/// The window after `zone` is dragged by `distance`. Only the left and top edges stop at `minimum`:
/// they would otherwise push the window along, whereas Qt itself stops the other two.
QRect stretchedGeometry(QRect window, RUXCustomMainWindow::StrechEdge zone, QPoint distance,
                        QSize minimum);

/// Where the pointer may go while it moves a window, given the screens' available areas.
QRect windowDragArea(const QVector<QRect> &screens, QPoint press);

/// Cuts the size of a text to the screen, so that an absurd one cannot blow its window up.
QSize boundedToScreen(QSize size, const QWidget *widget);

/// Has the window system place the window anew. It then counts as moved, so a dialog that is shown
/// again is not centred again.
void nudge(QWidget *window);
