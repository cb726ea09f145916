#include "views/ItemNotes.h"

#include <QTableWidgetItem>
#include <QTreeWidgetItem>

namespace {

/// Where a tree item keeps the notes of all its columns: in its first column, under this role.
constexpr int kTreeNotesRole = ItemNotes::Serial + 1;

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

ItemNotes::ItemNotes(QTreeWidgetItem *item, int column, ColumnlessNotes &columnless)
    : m_treeItem(item)
    , m_column(column)
    , m_columnless(&columnless)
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
    if (!m_treeItem)
        return {};
    if (m_treeItem->columnCount() == 0)
        return m_columnless->value(m_treeItem).value(treeKey(note));
    return treeNotes().value(treeKey(note));
}

void ItemNotes::setValue(Note note, const QVariant &value) const
{
    if (value == this->value(note))
        return;
    if (m_tableItem) {
        setDataQuietly(m_tableItem, note, value);
    } else if (m_treeItem && m_treeItem->columnCount() == 0) {
        (*m_columnless)[m_treeItem].insert(treeKey(note), value);
    } else if (m_treeItem) {
        QVariantHash notes = treeNotes();
        notes.insert(treeKey(note), value);
        setDataQuietly(m_treeItem, 0, kTreeNotesRole, notes);
    }
}

QString ItemNotes::treeKey(Note note) const
{
    return QStringLiteral("%1:%2").arg(m_column).arg(int(note));
}

QVariantHash ItemNotes::treeNotes() const
{
    QVariantHash notes = m_treeItem->QTreeWidgetItem::data(0, kTreeNotesRole).toHash();
    if (const auto waiting = m_columnless->constFind(m_treeItem); waiting != m_columnless->cend()) {
        for (auto note = waiting->cbegin(); note != waiting->cend(); ++note) {
            if (!notes.contains(note.key()))
                notes.insert(note.key(), note.value());
        }
        m_columnless->erase(waiting);
        setDataQuietly(m_treeItem, 0, kTreeNotesRole, notes);
    }
    return notes;
}
