#pragma once

#include <QVariant>

class QTableWidgetItem;
class QTreeWidgetItem;

/// What the library remembers about a table item, or about one column of a tree item.
///
/// Qt does not tell when an item is deleted, and soon gives its address to the next one. So the
/// notes are kept in the item's own data, where they go wherever it goes and end when it does.
class ItemNotes
{
public:
    /// Data roles that neither Qt nor a host uses.
    enum Note { Tip = Qt::UserRole - 16, Elided, Serial };

    /// A null item has no text and no notes, and takes none.
    explicit ItemNotes(QTableWidgetItem *item);
    ItemNotes(QTreeWidgetItem *item, int column);

    QString itemText() const;

    QVariant value(Note note) const;
    /// Takes constant time, and neither the item's view nor the host hears of it.
    void setValue(Note note, const QVariant &value) const;

private:
    QTableWidgetItem *m_tableItem = nullptr;
    QTreeWidgetItem *m_treeItem = nullptr;
    int m_column = 0;
};
