#include <Zintra/RUXCustomTreeWidget.h>

#include "views/CheckStates.h"
#include "views/DetailTips.h"
#include "views/RUXCellInterWidget.h"
#include "views/RowView.h"
#include "views/ViewCell.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomCheckBox.h>
#include <Zintra/RUXCustomEvents.h>
#include <Zintra/RUXCustomMenu.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QPointer>

class RUXCustomTreeWidgetPrivate
{
public:
    explicit RUXCustomTreeWidgetPrivate(RUXCustomTreeWidget *tree)
        : q(tree)
        , tips(tree)
    {
    }

    void applyStyleSheets() const
    {
        using namespace RUXCustom;
        q->header()->setStyleSheet(styleSheet(CustomHeaderView));
        q->setStyleSheet(styleSheet(CustomTreeWidget) + styleSheet(CustomScrollBar));
    }

    bool hasColumn(int column) const { return column >= 0 && column < q->columnCount(); }

    ViewCell cell(QTreeWidgetItem *item, int column) const
    {
        // Qt makes a valid index for any column, and for the children of other trees' items.
        const bool exists = item && item->treeWidget() == q && hasColumn(column);
        return {q, exists ? q->indexFromItem(item, column) : QModelIndex()};
    }

    ItemNotes notes(QTreeWidgetItem *item, int column) const
    {
        return {item, column, columnlessNotes};
    }

    void testElision(int column, int width) const
    {
        if (!tips.hasTips())
            return;
        for (QTreeWidgetItemIterator item(q); *item; ++item)
            tips.testElision(notes(*item, column), width);
    }

    RUXCustomTreeWidget *const q;
    DetailTips tips;
    mutable ItemNotes::ColumnlessNotes columnlessNotes;
    bool enableCopy = false;
    QPointer<RUXCustomMenu> copyMenu;
    QPointer<QAction> copyAction;
};

RUXCustomTreeWidget::RUXCustomTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
    , RUXCustomQssHelper(this)
    , d(std::make_unique<RUXCustomTreeWidgetPrivate>(this))
{
    d->applyStyleSheets();
    setUpRowView(this, header());

    d->copyMenu = new RUXCustomMenu(this);
    d->copyAction = new QAction(this);
    d->copyMenu->addAction(d->copyAction);
    setContextMenuPolicy(Qt::CustomContextMenu);

    connetSectionResized(true);
}

RUXCustomTreeWidget::~RUXCustomTreeWidget()
{
    connetSectionResized(false); // the header outlives the private record
}

void RUXCustomTreeWidget::setCheckBoxVisible(QTreeWidgetItem *item, int column, bool visible)
{
    d->cell(item, column).setWidgetVisible(visible, [&] {
        auto *widget = new RUXCellInterWidget(item, column, RUXCellInterWidget::CellCheckBox, this);
        connect(widget->checkBox(), &QCheckBox::stateChanged, this,
                &RUXCustomTreeWidget::onStateChanged);
        return widget;
    });
}

bool RUXCustomTreeWidget::isCheckBoxItem(QTreeWidgetItem *item, int column) const
{
    return d->cell(item, column).checkBox() != nullptr;
}

bool RUXCustomTreeWidget::cellCheckEnable(QTreeWidgetItem *item, int column) const
{
    return d->cell(item, column).isCheckEnabled();
}

void RUXCustomTreeWidget::setCheckBoxEnable(QTreeWidgetItem *item, int column, bool enable)
{
    const ViewCell cell = d->cell(item, column);
    if (RUXCustomCheckBox *box = cell.checkBox(); box && !enable)
        setCheckStateSafely(box, Qt::Unchecked);
    cell.setCheckEnabled(enable);
}

Qt::CheckState RUXCustomTreeWidget::cellCheckState(QTreeWidgetItem *item, int column) const
{
    return d->cell(item, column).checkState();
}

void RUXCustomTreeWidget::setCellCheckState(QTreeWidgetItem *item, int column, Qt::CheckState state,
                                            bool emitSignal)
{
    if (d->cell(item, column).setCheckState(state) && emitSignal)
        emit SigCellCheckStateChanged(item, column);
}

void RUXCustomTreeWidget::onStateChanged(int /*nState*/)
{
    const RUXCellInterWidget *cell = RUXCellInterWidget::around(sender());
    if (cell && cell->treeItem())
        emit SigCellCheckStateChanged(cell->treeItem(), cell->column());
}

void RUXCustomTreeWidget::setProgressBarVisible(QTreeWidgetItem *item, int column, bool visible,
                                                int minimum, int maximum)
{
    d->cell(item, column).setProgressBarVisible(visible, minimum, maximum, [&] {
        return new RUXCellInterWidget(item, column, RUXCellInterWidget::CellProgressBar, this);
    });
}

void RUXCustomTreeWidget::updateProgressBarValue(QTreeWidgetItem *item, int column, int value)
{
    d->cell(item, column).setProgress(value);
}

void RUXCustomTreeWidget::setDetailTip(QTreeWidgetItem *item, int column, const QString &tip)
{
    // An item that is yet to be added may have its tip already.
    if (!item || (item->treeWidget() && item->treeWidget() != this) || !d->hasColumn(column))
        return;
    d->tips.setTip(d->notes(item, column), tip, columnWidth(column));
}

void RUXCustomTreeWidget::connetSectionResized(bool connected)
{
    const auto slot = &RUXCustomTreeWidget::onSectionResized;
    if (connected)
        connect(header(), &QHeaderView::sectionResized, this, slot);
    else
        disconnect(header(), &QHeaderView::sectionResized, this, slot);
}

void RUXCustomTreeWidget::onSectionResized(int nLogicalIndex, int /*nOldSize*/, int nNewSize)
{
    d->testElision(nLogicalIndex, nNewSize);
}

void RUXCustomTreeWidget::setEnableCopy(bool enable)
{
    d->enableCopy = enable;
    if (!d->copyAction)
        return;
    if (enable) {
        connect(this, &QWidget::customContextMenuRequested, this, &RUXCustomTreeWidget::onMenu);
        connect(d->copyAction, &QAction::triggered, this, &RUXCustomTreeWidget::onCopy);
    } else {
        disconnect(this, &QWidget::customContextMenuRequested, this, &RUXCustomTreeWidget::onMenu);
        disconnect(d->copyAction, &QAction::triggered, this, &RUXCustomTreeWidget::onCopy);
    }
}

bool RUXCustomTreeWidget::isItemEnableCopy(const QModelIndex & /*index*/)
{
    return d->enableCopy;
}

void RUXCustomTreeWidget::onMenu(QPoint /*pos*/)
{
    const QPointer<RUXCustomMenu> menu = d->copyMenu; // also tells whether the tree lives
    // QMenu::exec() inside itself would leave the outer call waiting for ever.
    if (!menu || !d->copyAction || menu->isVisible())
        return;
    d->copyAction->setText(tr("Copy"));
    if (isItemEnableCopy(indexAt(viewport()->mapFromGlobal(QCursor::pos()))) && menu)
        menu->exec(QCursor::pos());
}

void RUXCustomTreeWidget::onCopy()
{
    const QModelIndexList selected = selectedIndexes();
    QString text = selected.isEmpty() ? currentIndex().data().toString() : QString();

    // The host's hook may remove rows or delete the tree; either invalidates these.
    const QVector<QPersistentModelIndex> cells(selected.begin(), selected.end());
    for (const QPersistentModelIndex &cell : cells) {
        if (cell.isValid() && isItemEnableCopy(QModelIndex(cell)))
            text += cell.data().toString() + QLatin1String("  ");
    }
    QGuiApplication::clipboard()->setText(text.trimmed());
}

void RUXCustomTreeWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        cLanguageChange();
        // Left to the next paint, the layout would run inside the tree's style sheet, where Qt
        // measures the header without the header's own sheet.
        executeDelayedItemsLayout();
    } else if (event->type() == QEvent::FontChange && d->tips.hasTips()) {
        // The sheet's font arrives with the first show, usually after the tips.
        for (int column = 0; column < columnCount(); ++column)
            d->testElision(column, columnWidth(column));
    }
    QTreeWidget::changeEvent(event);
}

void RUXCustomTreeWidget::customEvent(QEvent *event)
{
    if (event->type() == RUXChangeSkinEvent::EventType)
        d->applyStyleSheets();
}

void RUXCustomTreeWidget::keyPressEvent(QKeyEvent *event)
{
    cRespondHotKey(event);
    if (!event->matches(QKeySequence::Copy)) {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (d->enableCopy)
        onCopy();
}

bool RUXCustomTreeWidget::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && d->tips.hasTips()) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString text = DetailTips::tipText(d->notes(itemFromIndex(index), index.column()));
        if (!text.isEmpty()) {
            d->tips.show(*help, index, text);
            return false;
        }
    }
    return QTreeWidget::viewportEvent(event);
}
