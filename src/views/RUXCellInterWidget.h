#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QWidget>

class QAbstractItemView;
class QTableWidget;
class QTableWidgetItem;
class QTreeWidgetItem;
class RUXCustomCheckBox;
class RUXInterProgressBar;

/// The widget in a cell of a table or tree: it holds a check box or a progress bar, and knows the
/// item that it was made for for as long as that is in the view.
class RUXCellInterWidget : public QWidget
{
public:
    enum CellType : int { CellCheckBox, CellProgressBar, CellBlockCheckBox };

    /// `item` may be null.
    RUXCellInterWidget(QTableWidgetItem *item, int type, QWidget *parent);
    RUXCellInterWidget(QTreeWidgetItem *item, int column, int type, QWidget *parent);

    /// The cell that `sender` is the inner widget of, if any.
    static RUXCellInterWidget *around(const QObject *sender);

    /// Becomes the widget of that valid index, in place of the one before.
    void install(QAbstractItemView *view, const QModelIndex &index);

    /// Each is null in a cell of another type.
    RUXCustomCheckBox *checkBox() const;
    RUXInterProgressBar *progressBar() const;

    /// Where a table cell's item is now; invalid if it is no longer in the table.
    QModelIndex findItemIn(const QTableWidget &table) const;

    /// A tree cell's item; null if it is no longer in the tree.
    QTreeWidgetItem *treeItem() const;
    int column() const { return m_column; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void addFixedCheckBox();
    void addCentredCheckBox();
    void addProgressBar();
    bool isMyItem(QTableWidgetItem *item) const;

    const int m_type;
    const int m_column = 0;
    QPointer<QWidget> m_innerWidget;
    QPersistentModelIndex m_place;

    // A tree's item leaves together with its place. A table's can be deleted under the cell, so its
    // address is only compared, and the serial number tells it from a later item at that address.
    QTreeWidgetItem *const m_treeItem = nullptr;
    const QTableWidgetItem *const m_tableItem = nullptr;
    const quint64 m_tableItemSerial = 0;
};
