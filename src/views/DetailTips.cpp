#include "views/DetailTips.h"

#include "views/RUXCustomToolTip.h"

#include <QHelpEvent>
#include <QWidget>

#include <utility>

namespace {

constexpr int kElisionMargin = 5;

} // namespace

DetailTips::DetailTips(QWidget *view)
    : m_view(view)
{
}

void DetailTips::setTip(const ItemNotes &item, const QString &tip, int columnWidth)
{
    item.setValue(ItemNotes::Tip, tip);
    testElision(item, columnWidth);
    m_hasTips = true;
}

void DetailTips::testElision(const ItemNotes &item, int columnWidth) const
{
    if (item.value(ItemNotes::Tip).toString().isEmpty())
        return;
    const int textWidth = m_view->fontMetrics().horizontalAdvance(item.itemText());
    item.setValue(ItemNotes::Elided, columnWidth < textWidth + kElisionMargin);
}

QString DetailTips::tipText(const ItemNotes &item)
{
    return item.value(ItemNotes::Elided).toBool() ? item.value(ItemNotes::Tip).toString()
                                                  : QString();
}

void DetailTips::show(const QHelpEvent &event, const QModelIndex &index, const QString &text)
{
    const bool forceNew = std::exchange(m_lastIndex, index) != index;
    RUXCustomToolTip::showText(event.globalPos(), text, m_view, forceNew);
}
