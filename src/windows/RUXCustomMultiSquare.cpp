// The grid's cells, their containers and contents, and the current cell.

#include "windows/MultiSquarePrivate.h"

#include <QEvent>

#include <algorithm>

using Grid = RUXCustomMultiSquare;

namespace {

/// A container makes no widget of its own, so any that it holds is the host's.
bool holdsAWidget(const QObject *container)
{
    // Looks at direct children only; a widget nested deeper is found through the child that holds
    // it.
    const QObjectList &children = container->children();
    return std::any_of(children.cbegin(), children.cend(),
                       [](const QObject *child) { return child->isWidgetType(); });
}

} // namespace

// Disposes of a container that has left the grid. Deleting it would delete the host's widget
// inside it as well, so a container that still holds one is watched until the widget is taken out,
// and eventFilter then finishes the job. Null is accepted, as a cell may not have had a container
// yet.
void RetiredContainers::retire(RUXCustomBackgroundWidget *container)
{
    if (!container)
        return;
    if (holdsAWidget(container))
        container->installEventFilter(this);
    else
        container->deleteLater(); // it may be sending the signal that runs now
}

bool RetiredContainers::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends ChildRemoved after the child has left the list, so only the remaining children are
    // counted. With two widgets inside, the first removal leaves the container waiting and the
    // second releases it.
    if (event->type() == QEvent::ChildRemoved && !holdsAWidget(watched)) {
        watched->removeEventFilter(this);
        watched->deleteLater();
    }
    // The filter only observes; the container still gets the event.
    return false;
}

void RUXCustomMultiSquarePrivate::resetCells()
{
    currentContainer = nullptr;
    fullSizeContainer = nullptr;
    // Must come before the map is emptied, because the containers to hide are found through it.
    q->setAllCellWidgetVisible(false);
    // The map is emptied before any container is retired, so code that runs meanwhile finds no old
    // container in the grid.
    const QMap<CeilIndex, Container> registered = std::exchange(containers, {});
    cells.clear();
    for (const Container &container : registered)
        retiredContainers.retire(container);
}

// Gives every entry of cells a new container, including those that have one already.
// setCentralWidget calls this when the cell it needs has none, so container pointers obtained
// earlier must be looked up again.
void RUXCustomMultiSquarePrivate::createCellWidgets()
{
    for (const CeilIndex &cell : qAsConst(cells)) {
        auto *container = new RUXCustomBackgroundWidget(q);
        container->setMouseTracking(true);
        // Class name and selector come from the grid, so the container is styled as part of it.
        // Later selector changes are passed on by RUXCustomMultiSquare::cSetStyleSelector.
        container->cSetParentClassName(QLatin1String(Grid::staticMetaObject.className()));
        container->cSetStyleSelector(q->cStyleSelector());
        container->InitData();
        // The new container is registered before the old one is retired. Should a cell be listed
        // twice, the second pass retires the container made by the first.
        const Container replaced = std::exchange(containers[cell], container);
        retiredContainers.retire(replaced);
    }

    // Connected in a pass of its own, so that only containers that ended up in the map are linked.
    forEachContainer([this](RUXCustomBackgroundWidget *container) {
        const auto link = [&](auto signal, auto slot) {
            // UniqueConnection works only with member functions, so these slots cannot be turned
            // into lambdas.
            QObject::connect(container, signal, q, slot, Qt::UniqueConnection);
        };
        link(&RUXCustomBackgroundWidget::singleClicked, &Grid::on_CellClicked);
        link(&RUXCustomBackgroundWidget::afterMouseDoubleClick, &Grid::on_CellMouseDoubleClick);
        link(&RUXCustomBackgroundWidget::backgroundShow, &Grid::on_CellBackgroundShow);
        link(&RUXCustomBackgroundWidget::backgroundHide, &Grid::on_CellBackground);
        link(&RUXCustomBackgroundWidget::startDragFrame, &Grid::on_startDragFrame);
    });
}

void RUXCustomMultiSquarePrivate::forEachContainer(
    const std::function<void(RUXCustomBackgroundWidget *)> &action) const
{
    // Iterates over a copy, because an action may change the map. The null check below skips
    // containers that were deleted along the way.
    const QMap<CeilIndex, Container> registered = containers;
    for (const Container &container : registered) {
        if (container)
            action(container);
    }
}

// Accepts either a container or the central widget inside it, and returns a default index if
// neither is known. Null may match a container without a central widget, so callers have to
// exclude it.
CeilIndex RUXCustomMultiSquarePrivate::indexOfCellWidget(const QWidget *widget) const
{
    for (auto entry = containers.begin(); entry != containers.end(); ++entry) {
        const RUXCustomBackgroundWidget *container = entry.value();
        if (container && (container == widget || container->mainCentralWidget() == widget))
            return entry.key();
    }
    return {};
}

RUXCustomBackgroundWidget *RUXCustomMultiSquarePrivate::sendingContainer() const
{
    // sender() is set only while a signal is being delivered. If a slot is called directly this
    // gives null, which the slots check for.
    return qobject_cast<RUXCustomBackgroundWidget *>(q->sender());
}

// Runs a hook that may execute host code, and tells whether the caller may go on using the grid
// and the container. The hook could delete either one, or rebuild the cells so that the container
// no longer belongs to its cell.
bool RUXCustomMultiSquarePrivate::outlasts(RUXCustomBackgroundWidget *container,
                                           const std::function<void()> &hook) const
{
    const QPointer<Grid> gridAlive(q);
    const Container containerAlive(container);
    const CeilIndex cell = indexOfCellWidget(container);
    hook();
    // The order matters: this object belongs to the grid, so the map may be read only once the
    // grid is known to be alive.
    return gridAlive && containerAlive && indexOfCellWidget(container) == cell;
}

void RUXCustomMultiSquarePrivate::setCurrentIndex(const CeilIndex &index)
{
    // In a grid of 2 rows and 3 columns, row 1, column 2 is accepted, while row 2, column 0 goes
    // to the other branch and clears the index. A cell inside the range may still lack a
    // container; it then becomes current without a mark.
    if (index.row >= 0 && index.row < rowCount && index.column >= 0 && index.column < columnCount) {
        currentIndex = index;
        currentContainer = containers.value(index);
        markCurrentCell(currentContainer);
    } else {
        currentIndex = {};
        markCurrentCell(nullptr);
    }
}

void RUXCustomMultiSquarePrivate::markCurrentCell(RUXCustomBackgroundWidget *container) const
{
    // Every mark is cleared first, so at most one container is checked afterwards, and none if the
    // background rectangle is switched off.
    forEachContainer([](RUXCustomBackgroundWidget *each) { each->setChecked(false); });
    if (container && showBackgroundRect)
        container->setChecked(true);
}

RUXCustomMultiSquare::RUXCustomMultiSquare(QWidget *parent)
    : RUXCustomWidget(parent)
    , d(std::make_unique<RUXCustomMultiSquarePrivate>(this))
{
    setAcceptDrops(true);
    cSetClassName(QLatin1String(staticMetaObject.className()));
}

RUXCustomMultiSquare::~RUXCustomMultiSquare()
{
    d->releaseExhibitionMenu();
}

void RUXCustomMultiSquare::setRowAndColumn(int rows, int columns)
{
    d->rowCount = rows;
    d->columnCount = columns;
    // resetCells also clears the list of cells, so the new list has to be assigned after it.
    // Containers are not made here but by the first setCentralWidget that needs one.
    d->resetCells();
    d->cells = toCeilIndexs(rows, columns);
}

void RUXCustomMultiSquare::setCeilsInfo(const QString &text)
{
    d->cellText = text;
    d->resetCells();
    // Reads the cells from the text and writes the row and column counts through the two pointers.
    d->cells = toCeilIndexs(d->cellText, &d->rowCount, &d->columnCount);
}

QString RUXCustomMultiSquare::currentCeilInfo() const
{
    return d->cellText;
}

int RUXCustomMultiSquare::rowCount() const
{
    return d->rowCount;
}

int RUXCustomMultiSquare::columnCount() const
{
    return d->columnCount;
}

// Hands out the list itself, so a caller can edit the layout. A cell added this way has no
// container until setCentralWidget is called for it.
QList<CeilIndex> &RUXCustomMultiSquare::ceilIndexs()
{
    return d->cells;
}

const QList<CeilIndex> &RUXCustomMultiSquare::ceilIndexs() const
{
    return d->cells;
}

CeilIndex RUXCustomMultiSquare::currentIndex() const
{
    return d->currentIndex;
}

void RUXCustomMultiSquare::setCurrentIndex(const CeilIndex &index)
{
    d->setCurrentIndex(index);
}

CeilIndex RUXCustomMultiSquare::moveIndex(Direction direction) const
{
    // Only works out the neighbour; the current cell changes when the result is given to
    // setCurrentIndex.
    return neighbourCell(d->cells, d->rowCount, d->currentIndex, direction);
}

void RUXCustomMultiSquare::setShowBackgroundRect(bool show)
{
    // Does nothing if the value stays the same. Otherwise switching off removes the mark, and
    // switching on puts it back on the current container.
    if (std::exchange(d->showBackgroundRect, show) != show)
        d->markCurrentCell(d->currentContainer);
}

// Fails only for a cell that is not in the layout. Passing null empties the cell, which is how
// removeCentralWidget uses it.
bool RUXCustomMultiSquare::setCentralWidget(const CeilIndex &index, QWidget *widget, LabelState)
{
    if (!d->cells.contains(index))
        return false;
    if (!d->containers.value(index))
        d->createCellWidgets();

    RUXCustomBackgroundWidget *container = d->containers.value(index);
    container->setChecked(false);
    container->setMainCentralWidget(widget);
    return true;
}

bool RUXCustomMultiSquare::removeCentralWidget(const CeilIndex &index)
{
    // A cell without a container has nothing to remove, so the result says whether the cell
    // exists, not whether a widget was taken out.
    return d->containers.value(index) ? setCentralWidget(index, nullptr) : d->cells.contains(index);
}

bool RUXCustomMultiSquare::removeCentralWidget(QWidget *widget)
{
    // Null is refused first, since the lookup might take it for the content of an empty cell.
    return widget && removeCentralWidget(d->indexOfCellWidget(widget));
}

void RUXCustomMultiSquare::setBackgroundInfo(const QString &image, const QString &text)
{
    // The grid keeps no copy of these values, so containers created later do not receive them.
    d->forEachContainer(
        [&](RUXCustomBackgroundWidget *container) { container->setBackgroundInfo(image, text); });
}

void RUXCustomMultiSquare::cSetStyleSelector(const QString &selector)
{
    RUXCustomObject::cSetStyleSelector(selector);
    d->forEachContainer([&](RUXCustomBackgroundWidget *container) {
        container->cSetStyleSelector(selector);
        container->update();
    });
}

void RUXCustomMultiSquare::setAllCellWidgetVisible(bool visible)
{
    d->forEachContainer(
        [visible](RUXCustomBackgroundWidget *container) { container->setVisible(visible); });
}

// The click handler runs this hook through outlasts, so deleting the grid or rebuilding its cells
// here is allowed for. The returned value does not stop the click.
bool RUXCustomMultiSquare::doMouseSingleClicked(QWidget * /*central*/, const QPoint & /*pos*/)
{
    return true;
}

bool RUXCustomMultiSquare::doBeforeCheckCellMousePress(QWidget * /*central*/,
                                                       const QPoint & /*pos*/)
{
    return true;
}

bool RUXCustomMultiSquare::doAfterCheckCellMousePress(QWidget * /*central*/, const QPoint & /*pos*/)
{
    return true;
}

void RUXCustomMultiSquare::doBackgroundShow(QWidget * /*central*/) {}

void RUXCustomMultiSquare::doBackgroundHide(QWidget * /*central*/) {}

void RUXCustomMultiSquare::doMouseDoubleClick(QWidget * /*central*/) {}

// Reports the click first, then makes the cell current if it was not marked yet. Every step after
// the report depends on the grid and the container having survived it.
void RUXCustomMultiSquare::on_CellClicked(QPoint oPoint)
{
    RUXCustomBackgroundWidget *container = d->sendingContainer();
    // Only defined here; it runs inside outlasts, after the null check on the container.
    const auto report = [&] { doMouseSingleClicked(container->mainCentralWidget(), oPoint); };
    if (!container || !d->outlasts(container, report))
        return;

    d->currentContainer = container;
    // A further click on the marked cell ends here. With the background rectangle off,
    // markCurrentCell checks nothing, so the click goes on.
    if (container->isChecked())
        return;
    d->currentIndex = d->indexOfCellWidget(container);
    d->markCurrentCell(container);
    // Called last, when index and mark already point to the new cell. Nothing after it touches the
    // grid, so it needs no guard.
    doBeforeCheckCellMousePress(container->mainCentralWidget(), oPoint);
}

void RUXCustomMultiSquare::on_CellBackgroundShow()
{
    if (const RUXCustomBackgroundWidget *container = d->sendingContainer())
        doBackgroundShow(container->mainCentralWidget());
}

void RUXCustomMultiSquare::on_CellBackground()
{
    if (const RUXCustomBackgroundWidget *container = d->sendingContainer())
        doBackgroundHide(container->mainCentralWidget());
}

void RUXCustomMultiSquare::on_CellMouseDoubleClick()
{
    if (const RUXCustomBackgroundWidget *container = d->sendingContainer())
        doMouseDoubleClick(container->mainCentralWidget());
}
