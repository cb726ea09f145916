/*
 * Converts, joins and limits rectangles and sizes in screen coordinates, and moves a window there
 * and back.
 */
#include "windows/WindowGeometry.h"

#include <QPointer>
#include <QScreen>
#include <QWidget>

QRect globalRect(const QWidget *widget)
{
    return {widget->mapToGlobal({0, 0}), widget->size()};
}

QRect windowDragArea(const QVector<QRect> &screens, QPoint press)
{
    if (screens.isEmpty())
        return {};
    // Two screens of 1920 by 1080 side by side give (0, 0) to (3839, 1079).
    const QRect firstToLast(screens.first().topLeft(), screens.last().bottomRight());
    if (!firstToLast.isEmpty() && firstToLast.contains(press))
        return firstToLast;

    // If the last screen lies left of or above the first, that rectangle can be empty or miss the
    // press, so the bounds of all screens serve instead.
    QRect all;
    for (const QRect &screen : screens)
        all |= screen;
    return all;
}

QSize boundedToScreen(QSize size, const QWidget *widget)
{
    return size.boundedTo(widget->screen()->availableSize());
}

void nudge(QWidget *window)
{
    if (window->isMaximized() || window->isFullScreen())
        return; // a move would end that state
    // A move can run host code that deletes the window.
    const QPointer<QWidget> alive(window);
    const QPoint position = window->geometry().topLeft();
    window->move(position + QPoint(1, 1));
    if (alive)
        window->move(position);
}
