// Resizing a main window by its edges and corners.

#include "core/Saturation.h"
#include "windows/MainWindowPrivate.h"
#include "windows/StretchGeometry.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

namespace {

/// The children take the mouse moves, so the window has to look for the cursor itself.
constexpr int kCursorPollMs = 100;

/// The one drag that can run at a time.
struct StretchDragState
{
    /// Null while there is no drag.
    RUXCustomMainWindow *owner = nullptr;
    RUXCustomMainWindow::StrechEdge zone = kNoZone;
    QPoint pressPosition;
    QRect pressGeometry;
    bool savedMoveFlag = true;
};

StretchDragState drag;

Qt::CursorShape cursorShapeOf(RUXCustomMainWindow::StrechEdge zone)
{
    switch (zone) {
    case RUXCustomMainWindow::StrechLeft:
    case RUXCustomMainWindow::StrechRight:
        return Qt::SizeHorCursor;
    case RUXCustomMainWindow::StrechTop:
    case RUXCustomMainWindow::StrechBottom:
        return Qt::SizeVerCursor;
    case RUXCustomMainWindow::StrechTopLeft:
    case RUXCustomMainWindow::StrechBottomRight:
        return Qt::SizeFDiagCursor;
    default:
        return Qt::SizeBDiagCursor;
    }
}

} // namespace

/// Finds the zone at that position, and shows its cursor.
RUXCustomMainWindow::StrechEdge RUXCustomMainWindowPrivate::updateZone(QPoint globalPosition)
{
    const QRect area(owner->mapToGlobal({0, 0}), frame->size());
    if (drag.owner || !area.contains(globalPosition))
        return kNoZone;

    const auto isUnderCursor = [&](const QWidget *widget) {
        return widget && widget->rect().contains(widget->mapFromGlobal(globalPosition));
    };
    const bool refused =
        titleBar->cIsMaximized()
        || std::any_of(stretchIgnoreWidgets.cbegin(), stretchIgnoreWidgets.cend(), isUnderCursor);
    const auto zone = refused ? kNoZone : stretchZoneAt(area, globalPosition, stretchEdges);

    if (zone == kNoZone)
        resizeCursor.takeBack();
    else
        resizeCursor.show(cursorShapeOf(zone));
    return zone;
}

void RUXCustomMainWindowPrivate::beginStretch(QPoint globalPosition)
{
    if (drag.owner)
        drag.owner->d->endStretch(); // its release went elsewhere, to a modal dialog for example

    const auto zone = updateZone(globalPosition);
    if (zone == kNoZone)
        return;
    drag = {owner, zone, globalPosition, owner->geometry(), titleBar->cEnableMove()};
    titleBar->cSetEnableMove(false);
    cursorTimer.start(kCursorPollMs, owner);
}

void RUXCustomMainWindowPrivate::stretchTo(QPoint globalPosition) const
{
    if (drag.owner != owner || titleBar->cIsMaximized())
        return;

    const QRect screen = owner->screen()->availableGeometry();
    const QPoint position(qBound(screen.left(), globalPosition.x(), screen.right()),
                          qBound(screen.top(), globalPosition.y(), screen.bottom()));
    const bool hasMinimum = minimumStretchSize.isValid();
    const QSize minimum = hasMinimum ? validWidgetSize(minimumStretchSize) : owner->minimumSize();
    const QRect geometry =
        stretchedGeometry(drag.pressGeometry, drag.zone, position - drag.pressPosition, minimum);
    if (geometry == owner->geometry())
        return;

    const QPointer<RUXCustomMainWindow> window(owner);
    if (hasMinimum)
        window->setMinimumSize(minimum);
    if (window)
        window->setGeometry(geometry);
}

void RUXCustomMainWindowPrivate::endStretch() const
{
    if (drag.owner != owner)
        return;
    titleBar->cSetEnableMove(drag.savedMoveFlag);
    drag = {};
}

void RUXCustomMainWindowPrivate::pollCursor()
{
    const QPoint position = QCursor::pos();
    const bool pressed = QGuiApplication::mouseButtons() != Qt::NoButton;
    if (!pressed && !owner->underMouse()) // a finger never enters the window, and never leaves it
        stopWatchingEdges();
    else if (!pressed && !owner->rect().contains(owner->mapFromGlobal(position)))
        resizeCursor.takeBack(); // Qt does not always send the leave event
    else
        updateZone(position);
}

void RUXCustomMainWindowPrivate::stopWatchingEdges()
{
    cursorTimer.stop();
    resizeCursor.takeBack();
}

void RUXCustomMainWindow::cSetStrechEdges(StrechEdges edges)
{
    d->stretchEdges = edges;
}

void RUXCustomMainWindow::cSetMinStrechSize(const QSize &size)
{
    d->minimumStretchSize = size;
}

void RUXCustomMainWindow::cAddStrechIgnoreWidget(QWidget *widget)
{
    d->stretchIgnoreWidgets.append(widget);
}

void RUXCustomMainWindow::enterEvent(QEvent *event)
{
    if (d->stretchEdges)
        d->cursorTimer.start(kCursorPollMs, this);
    QDialog::enterEvent(event);
}

void RUXCustomMainWindow::leaveEvent(QEvent *event)
{
    d->stopWatchingEdges();
    QDialog::leaveEvent(event);
}

void RUXCustomMainWindow::mouseMoveEvent(QMouseEvent *event)
{
    const QPointer<RUXCustomMainWindow> alive(this);
    d->stretchTo(event->globalPos());
    if (alive)
        QDialog::mouseMoveEvent(event);
}

void RUXCustomMainWindow::mouseReleaseEvent(QMouseEvent *event)
{
    d->endStretch();
    QDialog::mouseReleaseEvent(event);
}
