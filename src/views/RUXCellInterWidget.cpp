#include "views/RUXCellInterWidget.h"

#include "core/Layouts.h"
#include "views/CheckStates.h"
#include "views/ItemNotes.h"
#include "views/RUXInterProgressBar.h"

#include <Zintra/RUXCustomCheckBox.h>

#include <QMouseEvent>
#include <QTableWidget>

namespace {

constexpr QSize kBoxSize(16, 16);
constexpr QSize kSwitchSize(48, 32);
constexpr int kSpaceAfterBox = 10;
constexpr int kSpaceAroundBar = 6;

/// A box that may be deleted from its signals even after it was partly checked, which makes Qt
/// answer a click with setCheckState().
class CellBox : public RUXCustomCheckBox
{
public:
    using RUXCustomCheckBox::RUXCustomCheckBox;

protected:
    void nextCheckState() override
    {
        if (isTristate() && checkState() != Qt::Checked)
            setCheckStateSafely(this, isChecked() ? Qt::Checked : Qt::PartiallyChecked);
        else
            toggleSafely(this);
    }
};

/// The item's serial number, given to it now if it has none; 0 for no item.
quint64 assignSerial(QTableWidgetItem *item)
{
    static quint64 lastSerial = 0;
    const ItemNotes notes(item);
    if (!notes.value(ItemNotes::Serial).isValid())
        notes.setValue(ItemNotes::Serial, ++lastSerial);
    return notes.value(ItemNotes::Serial).toULongLong();
}

} // namespace

RUXCellInterWidget::RUXCellInterWidget(QTableWidgetItem *item, int type, QWidget *parent)
    : QWidget(parent)
    , m_type(type)
    , m_tableItem(item)
    , m_tableItemSerial(assignSerial(item))
{
    if (type == CellProgressBar)
        addProgressBar();
    else
        addFixedCheckBox();
}

RUXCellInterWidget::RUXCellInterWidget(QTreeWidgetItem *item, int column, int type, QWidget *parent)
    : QWidget(parent)
    , m_type(type)
    , m_column(column)
    , m_treeItem(item)
{
    if (type == CellProgressBar)
        addProgressBar();
    else
        addCentredCheckBox();
}

void RUXCellInterWidget::addFixedCheckBox()
{
    const bool isSwitch = m_type == CellBlockCheckBox;
    m_innerWidget =
        new CellBox(this, isSwitch ? RUXCustomCheckBox::GraySwitch : RUXCustomCheckBox::GrayWhite);
    m_innerWidget->setFixedSize(isSwitch ? kSwitchSize : kBoxSize);

    QHBoxLayout *row = tightRow(this);
    row->addSpacing(0);
    row->addWidget(m_innerWidget);
    row->addSpacing(kSpaceAfterBox);
}

void RUXCellInterWidget::addCentredCheckBox()
{
    m_innerWidget = new CellBox(this, RUXCustomCheckBox::GrayWhite);
    tightRow(this)->addWidget(m_innerWidget, 0, Qt::AlignCenter);
}

void RUXCellInterWidget::addProgressBar()
{
    auto *bar = new RUXInterProgressBar(this);
    bar->setTextVisible(false);
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_innerWidget = bar;

    QHBoxLayout *row = tightRow(this);
    row->addSpacing(kSpaceAroundBar);
    row->addWidget(bar);
    row->addSpacing(kSpaceAroundBar);
}

RUXCellInterWidget *RUXCellInterWidget::around(const QObject *sender)
{
    return sender ? dynamic_cast<RUXCellInterWidget *>(sender->parent()) : nullptr;
}

void RUXCellInterWidget::install(QAbstractItemView *view, const QModelIndex &index)
{
    m_place = index;
    view->setIndexWidget(index, this);
}

RUXCustomCheckBox *RUXCellInterWidget::checkBox() const
{
    return qobject_cast<RUXCustomCheckBox *>(m_innerWidget);
}

RUXInterProgressBar *RUXCellInterWidget::progressBar() const
{
    return dynamic_cast<RUXInterProgressBar *>(m_innerWidget.data());
}

bool RUXCellInterWidget::isMyItem(QTableWidgetItem *item) const
{
    return item == m_tableItem
           && ItemNotes(item).value(ItemNotes::Serial).toULongLong() == m_tableItemSerial;
}

QModelIndex RUXCellInterWidget::findItemIn(const QTableWidget &table) const
{
    if (!m_tableItem)
        return {};
    if (isMyItem(table.item(m_place.row(), m_place.column())))
        return m_place;

    // Sorting moves the cell with its item, but takeItem() and setItem() move the item alone.
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < table.columnCount(); ++column) {
            if (isMyItem(table.item(row, column)))
                return table.model()->index(row, column);
        }
    }
    return {};
}

QTreeWidgetItem *RUXCellInterWidget::treeItem() const
{
    return m_place.isValid() ? m_treeItem : nullptr;
}

void RUXCellInterWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointer<RUXCellInterWidget> alive(this);
    RUXCustomCheckBox *box = m_type == CellCheckBox ? checkBox() : nullptr;
    if (box && box->isEnabled() && event->button() == Qt::LeftButton
        && !box->geometry().contains(event->pos())) {
        toggleSafely(box);
    }
    event->setAccepted(!alive); // Qt would ask a deleted cell for its parent
}
