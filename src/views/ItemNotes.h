#pragma once

#include <QHash>
#include <QVariant>

class QTableWidgetItem;
class QTreeWidgetItem;

/// What the library remembers about a table item, or about one column of a tree item.
///
/// Qt does not tell when an item is deleted, and soon gives its address to the next one. So the
/// notes are kept in the item's own data, where they go wherever it goes and end when it does. A
/// tree item keeps the notes of all its columns in its first one: data in any other column that it
/// lacks would give it that column.
class ItemNotes
{
public:
    /// Data roles that neither Qt nor a host uses.
    enum Note { Tip = Qt::UserRole - 16, Elided, Serial };

    /// The notes of tree items that have not a single column yet, by item. They move into the
    /// item when it is next seen with one; until then only its address tells the item.
    using ColumnlessNotes = QHash<const QTreeWidgetItem *, QVariantHash>;

    /// A null item has no text and no notes, and takes none.
    explicit ItemNotes(QTableWidgetItem *item);
    ItemNotes(QTreeWidgetItem *item, int column, ColumnlessNotes &columnless);

    QString itemText() const;

    QVariant value(Note note) const;
    /// Takes constant time, and neither the item's view nor the host hears of it.
    void setValue(Note note, const QVariant &value) const;

private:
    QString treeKey(Note note) const;
    /// The notes of every column of the tree item, once it has a column to keep them in.
    QVariantHash treeNotes() const;

    QTableWidgetItem *m_tableItem = nullptr;
    QTreeWidgetItem *m_treeItem = nullptr;
    int m_column = 0;
    ColumnlessNotes *m_columnless = nullptr;
};
