// How the rectangle-drawing dialog follows the pointer: hovering, pressing and dragging.

#include "windows/DrawRectDialogPrivate.h"
#include "windows/WindowGeometry.h"

#include <QMouseEvent>

using namespace DrawRect;

QPoint RUXCustomDrawRectDialogPrivate::pointerPos() const
{
    // The position comes from the cursor and not from an event, because the poll timer has none to
    // offer.
    return q->mapFromGlobal(QCursor::pos());
}

void RUXCustomDrawRectDialogPrivate::updateHover()
{
    if (!hasChildren())
        return;
    const QPoint pointer = pointerPos();
    const bool wasHovered = hovered;
    hovered = isHovered(pointer, drawingWidget->drawRect(), scrollArea->view());
    // Handles are recomputed only while hovered. A change of `hovered` alone also needs a repaint,
    // to show or remove them.
    if ((hovered && updateHandles()) || hovered != wasHovered)
        q->update();
    updateZones(pointer);
}

bool RUXCustomDrawRectDialogPrivate::updateHandles()
{
    if (!hasChildren())
        return false;
    const QRect rect = drawingWidget->drawRect();
    const Handles now = DrawRect::handles(rect, scrollArea->view());
    const bool changed = now != handles || rect != rectOfHandles;
    handles = now;
    rectOfHandles = rect;
    return changed;
}

void RUXCustomDrawRectDialogPrivate::updateZones(QPoint pointer)
{
    // The zones stay fixed during a press, so a pointer that runs ahead of the edge does not lose
    // its hold.
    if (pressed || !hasChildren())
        return;
    if (!drawingMode)
        zones = zonesAt(pointer, drawingWidget->drawRect(), scrollArea->view());

    const Qt::CursorShape shape = drawingMode ? Qt::CrossCursor : cursorShape(zones);
    q->setCursor(shape);
    if (QWidget *parent = q->parentWidget())
        parent->setCursor(shape);
}

bool RUXCustomDrawRectDialogPrivate::dragStep()
{
    // Having nothing to do counts as success, since false tells the caller that the dialog is
    // gone.
    if (!pressed || (!drawingMode && zones == NoZone) || !hasChildren())
        return true;

    const QPoint pointer = pointerPos();
    const QRect view = scrollArea->view();
    const QSize minimum = scale().toPixels(minimumSize);
    if (drawingMode) {
        drawingWidget->setDrawRect(spanned(pressPos, pointer, view, minimum));
    } else {
        drawingWidget->setDrawRect(
            dragged(drawingWidget->drawRect(), zones, pointer - pressPos, view, minimum));
        // The next offset counts from here, as the rectangle has already moved: a pointer going
        // from 10 to 13 to 15 adds 3, then 2. Drawing keeps the first point instead.
        pressPos = pointer;
    }
    drawingWidget->update();
    // Set before the signal, so that a handler reads the new rectangle.
    virtualRect = scale().toVirtual(drawingWidget->drawRect());

    const QPointer<RUXCustomDrawRectDialog> alive(q);
    emit q->cSigDrawRectChange();
    if (!alive)
        return false;
    applyViewportPos();
    return true;
}

void RUXCustomDrawRectDialogPrivate::endPress()
{
    // A second call does nothing. Drawing mode ends with the press, so it lasts for one rectangle.
    if (!std::exchange(pressed, false))
        return;
    confinement.reset();
    updateHandles();
    drawingMode = false;
    q->update();
}

bool RUXCustomDrawRectDialog::cDoMousePress(const QPoint &globalPos)
{
    // The cursor shape that the user saw decides, and that is from the last poll.
    const bool accepted = d->hasChildren() && (d->drawingMode || d->zones != NoZone);
    d->pressPos = mapFromGlobal(bounded(globalPos));
    // Must come before `pressed` is set, because updateZones() does nothing during a press.
    d->updateZones(d->pressPos);
    d->pressed = accepted;
    if (accepted)
        d->confinement.emplace(globalRect(this));
    else
        d->confinement.reset();
    update();
    return accepted;
}

void RUXCustomDrawRectDialog::cDoMouseRelease()
{
    // The last step catches up with the pointer since the latest poll. If it returns false, `d`
    // must not be touched any more.
    if (!d->pressed || !d->dragStep())
        return;
    // `pressed` is still set here, so the zones and the cursor shape wait for the next poll.
    d->updateHover();
    d->endPress();
}

bool RUXCustomDrawRectDialog::cIsMousePressed() const
{
    return d->pressed;
}

void RUXCustomDrawRectDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        cDoMousePress(event->globalPos());
    QWidget::mousePressEvent(event);
}

void RUXCustomDrawRectDialog::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing emits the change signal, in which the host may delete the dialog.
    const QPointer<RUXCustomDrawRectDialog> alive(this);
    if (event->button() == Qt::LeftButton)
        cDoMouseRelease();
    if (alive)
        QWidget::mouseReleaseEvent(event);
}

void RUXCustomDrawRectDialog::timerEvent(QTimerEvent *event)
{
    // Other timers belong to the base class. For its own, hovering is updated after the step, so
    // it sees the rectangle where the drag has put it.
    if (event->timerId() != d->pollTimer.timerId())
        QDialog::timerEvent(event);
    else if (isVisible() && d->dragStep())
        d->updateHover();
}
