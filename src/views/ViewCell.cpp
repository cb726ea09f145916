/*
 * Each operation finds the cell's widget anew through the persistent index, so nothing stale is
 * kept when a row moves or a widget is replaced. The check box and progress bar calls go through
 * widget() and fall back to a neutral result if it finds none.
 */
#include "views/ViewCell.h"

#include "views/CheckStates.h"
#include "views/RUXCellInterWidget.h"
#include "views/RUXInterProgressBar.h"

#include <Zintra/RUXCustomCheckBox.h>

#include <QAbstractItemView>

ViewCell::ViewCell(QAbstractItemView *view, const QModelIndex &index)
    : m_view(view)
    , m_index(index)
{
}

RUXCellInterWidget *ViewCell::widget() const
{
    return m_index.isValid() ? dynamic_cast<RUXCellInterWidget *>(m_view->indexWidget(m_index))
                             : nullptr;
}

// The index is tested before makeWidget() runs, so no widget is created that no cell would take.
void ViewCell::setWidgetVisible(bool visible, const WidgetMaker &makeWidget) const
{
    if (!m_index.isValid())
        return;
    if (visible)
        makeWidget()->install(m_view, m_index);
    else
        m_view->setIndexWidget(m_index, nullptr);
}

RUXCustomCheckBox *ViewCell::checkBox() const
{
    const RUXCellInterWidget *cell = widget();
    return cell ? cell->checkBox() : nullptr;
}

RUXInterProgressBar *ViewCell::progressBar() const
{
    const RUXCellInterWidget *cell = widget();
    return cell ? cell->progressBar() : nullptr;
}

bool ViewCell::isCheckEnabled() const
{
    const RUXCustomCheckBox *box = checkBox();
    return box && box->isEnabled();
}

void ViewCell::setCheckEnabled(bool enable) const
{
    if (RUXCustomCheckBox *box = checkBox())
        box->setEnabled(enable);
}

// A cell without a box gives the same answer as an unchecked one.
Qt::CheckState ViewCell::checkState() const
{
    const RUXCustomCheckBox *box = checkBox();
    return box ? box->checkState() : Qt::Unchecked;
}

bool ViewCell::setCheckState(Qt::CheckState state) const
{
    if (!isCheckEnabled())
        return false;
    setCheckStateSafely(checkBox(), state);
    // The signal may have removed the row, so the persistent index is asked again. It belongs to
    // this object, and the view is not touched.
    return m_index.isValid();
}

void ViewCell::setProgressBarVisible(bool visible, int minimum, int maximum,
                                     const WidgetMaker &makeWidget) const
{
    // The bar that stays keeps its own range, and `minimum` and `maximum` are ignored.
    if (visible && progressBar())
        return;
    setWidgetVisible(visible, [&] {
        RUXCellInterWidget *cell = makeWidget();
        RUXInterProgressBar *bar = cell->progressBar();
        bar->setMinimum(minimum);
        bar->setMaximum(maximum);
        bar->reset(); // a new bar holds -1, which is a value in a range that starts below 0
        return cell;
    });
}

void ViewCell::setProgress(int value) const
{
    if (RUXInterProgressBar *bar = progressBar())
        bar->setValue(value);
}
