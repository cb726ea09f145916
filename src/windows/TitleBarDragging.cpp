// The mouse on a title bar. Its events stay ignored, as QWidget's handlers leave them, because the
// main window's top edge lies under the bar.

#include "windows/TitleBarPrivate.h"
#include "windows/WindowGeometry.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace {

QVector<QRect> availableScreenAreas()
{
    QVector<QRect> areas;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        areas.append(screen->availableGeometry());
    return areas;
}

} // namespace

bool RUXCustomTitleBarPrivate::canMove() const
{
    return moveEnabled && topWidget && !topWidget->isMaximized();
}

bool RUXCustomTitleBarPrivate::covers(const QWidget *child, QPoint position) const
{
    return child->isVisibleTo(owner) && child->rect().contains(child->mapFrom(owner, position));
}

void RUXCustomTitleBar::cSetEnableMove(bool enable)
{
    d->moveEnabled = enable;
}

bool RUXCustomTitleBar::cEnableMove() const
{
    return d->moveEnabled;
}

bool RUXCustomTitleBar::event(QEvent *event)
{
    // After either of these no release will come.
    if (event->type() == QEvent::Hide || event->type() == QEvent::WindowBlocked)
        d->drag.reset();
    return QWidget::event(event);
}

void RUXCustomTitleBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && d->canMove()) {
        d->drag.reset();
        if (rect().contains(event->pos())) {
            d->drag.emplace(event->globalPos() - d->topWidget->mapToParent({0, 0}),
                            windowDragArea(availableScreenAreas(), event->globalPos()));
        }
    }
    QWidget::mousePressEvent(event);
}

void RUXCustomTitleBar::mouseMoveEvent(QMouseEvent *event)
{
    const QPointer<RUXCustomTitleBar> alive(this);
    if (d->drag && d->canMove())
        d->topWidget->move(event->globalPos() - d->drag->pressOffset);
    event->setAccepted(!alive);
}

void RUXCustomTitleBar::mouseReleaseEvent(QMouseEvent *event)
{
    d->drag.reset();
    QWidget::mouseReleaseEvent(event);
}

void RUXCustomTitleBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !d->controls.testFlag(TitleControlMax)) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }

    // Unlike QWidget, this does not treat the click as a press. A drag would start from where the
    // window was before it was restored, since the window system has yet to move it.
    const QPointer<RUXCustomTitleBar> alive(this);
    if (d->covers(d->iconLabel, event->pos()))
        cOnClose();
    else if (!d->covers(d->closeButton, event->pos()) && rect().contains(event->pos()))
        cOnMaximum();
    event->setAccepted(!alive);
}
