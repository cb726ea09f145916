#include <Zintra/RUXCustomTableWidget.h>

#include "views/DetailTips.h"
#include "views/RUXCellInterWidget.h"
#include "views/RowView.h"
#include "views/ViewCell.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomCheckBox.h>
#include <Zintra/RUXCustomEvents.h>

#include <QHelpEvent>

class RUXCustomTableWidgetPrivate
{
public:
    explicit RUXCustomTableWidgetPrivate(RUXCustomTableWidget *table)
        : q(table)
        , tips(table)
    {
    }

    void applyStyleSheets() const
    {
        q->horizontalHeader()->setStyleSheet(RUXCustom::styleSheet(RUXCustom::CustomHeaderView));
        q->setStyleSheet(RUXCustom::styleSheet(RUXCustom::CustomTableView));
    }

    ViewCell cell(int row, int column) const { return {q, q->model()->index(row, column)}; }

    void setCheckCellVisible(int row, int column, RUXCellInterWidget::CellType type,
                             bool visible) const
    {
        cell(row, column).setWidgetVisible(visible, [&] {
            auto *widget = new RUXCellInterWidget(q->item(row, column), type, q);
            QObject::connect(widget->checkBox(), &QCheckBox::stateChanged, q,
                             &RUXCustomTableWidget::on_stateChanged);
            return widget;
        });
    }

    void testElision(int column, int width) const
    {
        if (!tips.hasTips())
            return;
        for (int row = 0; row < q->rowCount(); ++row)
            tips.testElision(ItemNotes(q->item(row, column)), width);
    }

    RUXCustomTableWidget *const q;
    DetailTips tips;
};

RUXCustomTableWidget::RUXCustomTableWidget(QWidget *parent)
    : QTableWidget(parent)
    , RUXCustomQssHelper(this)
    , d(std::make_unique<RUXCustomTableWidgetPrivate>(this))
{
    d->applyStyleSheets();
    setUpRowView(this, horizontalHeader());
    verticalHeader()->hide();
    setAlternatingRowColors(true);
    setShowGrid(true);
    connetSectionResized(true);
}

RUXCustomTableWidget::~RUXCustomTableWidget()
{
    connetSectionResized(false); // the header outlives the private record
}

void RUXCustomTableWidget::setCheckBoxVisible(int row, int column, bool visible)
{
    d->setCheckCellVisible(row, column, RUXCellInterWidget::CellCheckBox, visible);
}

void RUXCustomTableWidget::setBlockCheckBoxVisible(int row, int column, bool visible)
{
    d->setCheckCellVisible(row, column, RUXCellInterWidget::CellBlockCheckBox, visible);
}

bool RUXCustomTableWidget::IsHaveCheckBox(int row, int column) const
{
    return d->cell(row, column).checkBox() != nullptr;
}

bool RUXCustomTableWidget::cellCheckEnable(int row, int column) const
{
    return d->cell(row, column).isCheckEnabled();
}

void RUXCustomTableWidget::setCheckBoxEnable(int row, int column, bool enable)
{
    d->cell(row, column).setCheckEnabled(enable);
}

Qt::CheckState RUXCustomTableWidget::cellCheckState(int row, int column) const
{
    return d->cell(row, column).checkState();
}

void RUXCustomTableWidget::setCellCheckState(int row, int column, Qt::CheckState state,
                                             bool emitSignal)
{
    if (d->cell(row, column).setCheckState(state) && emitSignal)
        emit SigCellCheckStateChanged(row, column);
}

void RUXCustomTableWidget::on_stateChanged(int /*state*/)
{
    const RUXCellInterWidget *cell = RUXCellInterWidget::around(sender());
    const QModelIndex index = cell ? cell->findItemIn(*this) : QModelIndex();
    if (index.isValid())
        emit SigCellCheckStateChanged(index.row(), index.column());
}

void RUXCustomTableWidget::setProgressBarVisible(int row, int column, bool visible, int minimum,
                                                 int maximum)
{
    d->cell(row, column).setProgressBarVisible(visible, minimum, maximum, [&] {
        return new RUXCellInterWidget(item(row, column), RUXCellInterWidget::CellProgressBar, this);
    });
}

void RUXCustomTableWidget::updateProgressBarValue(int row, int column, int value)
{
    d->cell(row, column).setProgress(value);
}

void RUXCustomTableWidget::setDetailTip(int row, int column, const QString &tip)
{
    const int width = columnWidth(column);
    if (QTableWidgetItem *target = item(row, column))
        d->tips.setTip(ItemNotes(target), tip, width);
}

void RUXCustomTableWidget::connetSectionResized(bool connected)
{
    const auto slot = &RUXCustomTableWidget::on_sectionResized;
    if (connected)
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, slot);
    else
        disconnect(horizontalHeader(), &QHeaderView::sectionResized, this, slot);
}

void RUXCustomTableWidget::on_sectionResized(int nLogicalIndex, int /*nOldSize*/, int nNewSize)
{
    d->testElision(nLogicalIndex, nNewSize);
}

void RUXCustomTableWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        cLanguageChange();
    } else if (event->type() == QEvent::FontChange && d->tips.hasTips()) {
        // The sheet's font arrives with the first show, usually after the tips.
        for (int column = 0; column < columnCount(); ++column)
            d->testElision(column, columnWidth(column));
    }
    QTableWidget::changeEvent(event);
}

void RUXCustomTableWidget::customEvent(QEvent *event)
{
    if (event->type() == RUXChangeSkinEvent::EventType)
        d->applyStyleSheets();
}

void RUXCustomTableWidget::keyPressEvent(QKeyEvent *event)
{
    cRespondHotKey(event);
    QTableWidget::keyPressEvent(event);
}

bool RUXCustomTableWidget::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip || !d->tips.hasTips())
        return QTableWidget::viewportEvent(event);

    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = indexAt(help->pos());
    d->tips.show(*help, index, DetailTips::tipText(ItemNotes(itemFromIndex(index))));
    return false;
}
