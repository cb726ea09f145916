#pragma once

// Where widgets and windows lie on the screens.

#include <QRect>
#include <QVector>

class QWidget;

QRect globalRect(const QWidget *widget);

/// Where the pointer may go while it moves a window, given the screens' available areas.
QRect windowDragArea(const QVector<QRect> &screens, QPoint press);

/// Cuts the size of a text to the screen, so that an absurd one cannot blow its window up.
QSize boundedToScreen(QSize size, const QWidget *widget);

/// Has the window system place the window anew. It then counts as moved, so a dialog that is shown
/// again is not centred again.
void nudge(QWidget *window);
