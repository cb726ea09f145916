#pragma once

#include "views/ItemNotes.h"

#include <QModelIndex>

class QHelpEvent;
class QWidget;

/// The detail tips of a table or tree: texts shown in the balloon for cells whose text is clipped.
class DetailTips
{
public:
    explicit DetailTips(QWidget *view);

    /// Whether a tip was ever set.
    bool hasTips() const { return m_hasTips; }

    void setTip(const ItemNotes &item, const QString &tip, int columnWidth);
    /// Decides whether the text of an item that has a tip is clipped in a column of that width.
    void testElision(const ItemNotes &item, int columnWidth) const;
    /// The item's tip if its text is clipped, else the empty string.
    static QString tipText(const ItemNotes &item);

    /// Hands `text` to the balloon, asking for a new one if `index` is not that of the last call.
    void show(const QHelpEvent &event, const QModelIndex &index, const QString &text);

private:
    QWidget *const m_view;
    bool m_hasTips = false;
    QModelIndex m_lastIndex; // only compared, so it may outlive its item
};
