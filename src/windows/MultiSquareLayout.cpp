// Where the grid's containers are placed.

#include "windows/MultiSquarePrivate.h"
#include "windows/WindowGeometry.h"

namespace {

const QString kCeilSpace = QStringLiteral("CeilSpace");

/// The size of the part of the grid that shows, or its own if none does.
QSize visibleSize(const QWidget *grid)
{
    QRect visible = grid->visibleRegion().boundingRect();
    if (visible != grid->rect()) {
        // Qt counts what the grid's own opaque contents cover as not visible.
        for (const QWidget *child : grid->findChildren<QWidget *>()) {
            // False for a child in a window of its own, which shows nothing inside the grid and
            // which mapTo() could not map.
            if (grid->isAncestorOf(child))
                visible |= child->visibleRegion().boundingRect().translated(child->mapTo(grid, {}));
        }
    }
    // A grid that is not on screen has no visible region, and its cells are then laid out for its
    // full size.
    return visible.isEmpty() ? grid->size() : visible.size();
}

} // namespace

void RUXCustomMultiSquarePrivate::updateLayout(LayoutMode mode)
{
    if (!layoutEnabled || rowCount <= 0 || columnCount <= 0)
        return;
    // Done before the special cases below, so that new containers exist in those modes too.
    if (mode == WithNewContainers)
        createCellWidgets();

    // A container at full size takes precedence over the exhibition and the cells.
    if (fullSizeContainer) {
        fullSizeContainer->setGeometry(q->rect());
        return;
    }
    if (exhibitionMode) {
        layOutExhibition();
        return;
    }

    const QSize size = visibleSize(q);
    // The new size is stored in any case, but only a layout asked for by a resize may be skipped
    // when it is unchanged. Other calls can follow a change of cells or spacing at the same size.
    if (std::exchange(laidOutSize, size) == size && mode == WhenResized)
        return;
    const GridMetrics metrics{size, rowCount, columnCount, q->cAttributeValue(kCeilSpace).toInt()};
    const QList<CeilIndex> toPlace = cells; // a host's widget may set new ones when it is resized
    for (const CeilIndex &cell : toPlace) {
        if (const Container container = containers.value(cell))
            container->setGeometry(cellRect(cell, metrics));
    }
}

void RUXCustomMultiSquarePrivate::doFullGeometry(QWidget *widget, bool force)
{
    // Without `force`, a widget is ignored while another is at full size, and a null widget ends
    // that state.
    if (force || (widget && !fullSizeContainer)) {
        forEachContainer([&](RUXCustomBackgroundWidget *container) {
            const bool holdsWidget = container->mainCentralWidget() == widget;
            if (holdsWidget)
                fullSizeContainer = container;
            container->setVisible(holdsWidget);
        });
        updateLayout();
    } else if (!widget && fullSizeContainer) {
        fullSizeContainer = nullptr;
        q->setAllCellWidgetVisible(true);
        updateLayout();
        // Places the cells again only if the visible size differs from the one the call before has
        // measured.
        updateLayout(WhenResized);
    }
}

CeilIndex RUXCustomMultiSquarePrivate::indexOf(QPoint globalPos) const
{
    // Leaves out the grid's leftmost column and topmost row of pixels.
    if (!globalRect(q).adjusted(1, 1, 0, 0).contains(globalPos))
        return {};

    const QPoint position = q->mapFromGlobal(globalPos);
    for (auto entry = containers.begin(); entry != containers.end(); ++entry) {
        const QWidget *container = entry.value();
        // Hidden containers do not count, so at full size only the one that shows can be hit. The
        // geometry is widened by a pixel to the right and below: a container at 0 with a width of
        // 100 also answers for x = 100. Where two overlap, the first in the map's order wins.
        if (container && !container->isHidden()
            && container->geometry().adjusted(0, 0, 1, 1).contains(position)) {
            return entry.key();
        }
    }
    return {};
}

CeilIndex RUXCustomMultiSquare::indexOf(QPoint globalPos) const
{
    return d->indexOf(globalPos);
}

// Until endResetFrame(), updateLayout() returns at once. This is a flag and not a count, so the
// first endResetFrame() ends nested calls as well.
void RUXCustomMultiSquare::beginResetFrame()
{
    d->layoutEnabled = false;
}

void RUXCustomMultiSquare::endResetFrame(bool recreate)
{
    d->layoutEnabled = true;
    d->updateLayout(recreate ? RUXCustomMultiSquarePrivate::WithNewContainers
                             : RUXCustomMultiSquarePrivate::Always);
}

void RUXCustomMultiSquare::doFullGeometry(QWidget *widget, bool force)
{
    d->doFullGeometry(widget, force);
}

void RUXCustomMultiSquare::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Costs no new placing of cells while the visible part keeps its size.
    d->updateLayout(RUXCustomMultiSquarePrivate::WhenResized);
}
