// Exchanging two of the grid's cells by drag and drop.

#include "windows/MultiSquarePrivate.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

namespace {

const QString kDragFormat = QStringLiteral("*RUXCustomMultiSquarePrivateInterFormat");

/// Shared by all grids: a drop on any of them ends the drag.
bool dropped = false;

bool carriesCell(const QDropEvent *event)
{
    return event->mimeData()->hasFormat(kDragFormat);
}

QPixmap blankDragPicture(const QWidget *container, const QWidget *grid)
{
    // A cell that reaches beyond the grid's counts can be of any size.
    const QSize size = container->size().boundedTo(grid->size()).expandedTo({1, 1});
    QPixmap picture(size * grid->devicePixelRatioF());
    picture.setDevicePixelRatio(grid->devicePixelRatioF());
    picture.fill(Qt::transparent);
    return picture;
}

/// Returns when the drag has ended, by which time the grid may be gone.
void runDrag(QWidget *grid, const QPixmap &picture, QPoint hotSpot)
{
    auto *mimeData = new QMimeData;
    mimeData->setData(kDragFormat, QByteArrayLiteral("whatever"));
    const QPointer<QDrag> drag = new QDrag(grid);
    drag->setMimeData(mimeData);
    drag->setHotSpot(hotSpot);
    drag->setPixmap(picture);

    // The platform goes on using the drag object, so that must not die with the grid. The
    // cancellation is queued because the grid may die inside the platform's own drop handling.
    drag->setParent(nullptr);
    QObject::connect(grid, &QObject::destroyed, drag, &QDrag::cancel, Qt::QueuedConnection);

    drag->exec(Qt::MoveAction);
    delete drag;
}

} // namespace

void RUXCustomMultiSquarePrivate::startDragFrame(RUXCustomBackgroundWidget *container,
                                                 QPoint globalPos)
{
    QPixmap picture = blankDragPicture(container, q);
    bool rendered = false;
    bool allowed = false;
    const auto ask = [&] {
        allowed = q->doBeforeExchangeCell(indexOfCellWidget(container), &picture, rendered);
    };
    if (!outlasts(container, ask) || !allowed)
        return;

    currentContainer = container;
    if (!rendered)
        container->render(&picture);
    const QPoint hotSpot = container->mapFromGlobal(globalPos);
    container->hide();
    dragSource = currentIndex;
    dragSourceContainer = containers.value(dragSource);
    dropped = false;

    const QPointer<RUXCustomMultiSquare> alive(q);
    runDrag(q, picture, hotSpot);
    if (alive)
        finishDrag();
}

void RUXCustomMultiSquarePrivate::finishDrag()
{
    if (!dropped) {
        const QPointer<RUXCustomMultiSquare> alive(q);
        returnToDragSource();
        q->doAfterExchangeCell(currentIndex, currentIndex);
        if (!alive)
            return;
        setCurrentIndex(currentIndex);
    }
    dragSource = {};
    dragSourceContainer = nullptr;
    q->setAllCellWidgetVisible(true);
}

void RUXCustomMultiSquarePrivate::returnToDragSource()
{
    currentIndex = dragSource;
    if (const Container container = containers.value(dragSource)) {
        currentContainer = container;
        container->show();
    }
}

void RUXCustomMultiSquarePrivate::finishDrop(const Drop &drop)
{
    const QPointer<RUXCustomMultiSquare> alive(q);
    q->doAfterExchangeCell(drop.source, drop.target);
    if (!alive)
        return;

    exchangeCells(drop);
    updateLayout();
    setCurrentIndex(currentIndex);
}

void RUXCustomMultiSquarePrivate::exchangeCells(const Drop &drop)
{
    if (!drop.source.isValid() || !drop.target.isValid() || drop.source == drop.target)
        return;
    // Cells that the host has set anew during the drag are not the ones that the user meant.
    if (drop.sourceContainer && containers.value(drop.source) == drop.sourceContainer
        && containers.contains(drop.target)) {
        containers[drop.source].swap(containers[drop.target]);
    }
    currentIndex = drop.target;
}

void RUXCustomMultiSquare::doAfterExchangeCell(CeilIndex /*from*/, CeilIndex /*to*/) {}

bool RUXCustomMultiSquare::doBeforeExchangeCell(CeilIndex /*index*/, QPaintDevice * /*device*/,
                                                bool & /*rendered*/)
{
    return true;
}

void RUXCustomMultiSquare::on_startDragFrame(QPoint globalPos)
{
    RUXCustomBackgroundWidget *container = d->sendingContainer();
    if (container && !d->exhibitionMode)
        d->startDragFrame(container, globalPos);
}

void RUXCustomMultiSquare::dragEnterEvent(QDragEnterEvent *event)
{
    event->setAccepted(carriesCell(event));
    if (!event->isAccepted())
        d->markCurrentCell(nullptr);
}

void RUXCustomMultiSquare::dragLeaveEvent(QDragLeaveEvent *event)
{
    setCurrentIndex({});
    event->accept();
}

void RUXCustomMultiSquare::dragMoveEvent(QDragMoveEvent *event)
{
    if (!carriesCell(event)) {
        setCurrentIndex({});
        event->ignore();
        return;
    }
    const CeilIndex under = indexOf(mapToGlobal(event->pos()));
    if (under != d->currentIndex)
        setCurrentIndex(under);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void RUXCustomMultiSquare::dropEvent(QDropEvent *event)
{
    event->setAccepted(carriesCell(event));
    if (!event->isAccepted())
        return;

    d->returnToDragSource();
    dropped = true;
    const RUXCustomMultiSquarePrivate::Drop drop{d->dragSource, d->dragSourceContainer,
                                                 indexOf(mapToGlobal(event->pos()))};
    if (!isWindow()) {
        d->finishDrop(drop);
        return;
    }
    // Qt's drop handling goes on using the window after this returns, and the hook may delete the
    // grid, and with it a window of its own: so the hook waits until Qt is done.
    QMetaObject::invokeMethod(
        this, [this, drop] { d->finishDrop(drop); }, Qt::QueuedConnection);
}
