#include "views/ItemNotes.h"

#include <QTableWidgetItem>
#include <QTreeWidgetItem>

namespace {

/// On an item in a view, setData() searches the model for the item and emits itemChanged().
/// Assigning the data of a detached copy does neither.
template <typename Item, typename... Arguments>
void setDataQuietly(Item *item, const Arguments &...arguments)
{
    Item copy;
    copy = *item;
    copy.setData(arguments...);
    *item = copy;
}

} // namespace

ItemNotes::ItemNotes(QTableWidgetItem *item)
    : m_tableItem(item)
{
}

ItemNotes::ItemNotes(QTreeWidgetItem *item, int column)
    : m_treeItem(item)
    , m_column(column)
{
}

QString ItemNotes::itemText() const
{
    if (m_tableItem)
        return m_tableItem->text();
    return m_treeItem ? m_treeItem->text(m_column) : QString();
}

QVariant ItemNotes::value(Note note) const
{
    // A host's override of data() need not pass on the roles that it does not know.
    if (m_tableItem)
        return m_tableItem->QTableWidgetItem::data(note);
    return m_treeItem ? m_treeItem->QTreeWidgetItem::data(m_column, note) : QVariant();
}

void ItemNotes::setValue(Note note, const QVariant &value) const
{
    if (value == this->value(note))
        return;
    if (m_tableItem)
        setDataQuietly(m_tableItem, note, value);
    else if (m_treeItem)
        setDataQuietly(m_treeItem, m_column, note, value);
}
