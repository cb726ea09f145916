#pragma once

#include <Zintra/RUXCustomQssHelper.h>

#include <QTreeWidget>

class RUXCustomTreeWidgetPrivate;

/// A read-only tree of whole rows, whose cells can hold a check box or a progress bar, can explain
/// a clipped text in a balloon, and can be copied by a context menu and the copy key.
///
/// It takes the skin's sheets RUXCustom::CustomTreeWidget and RUXCustom::CustomScrollBar, whose
/// rules can select on the properties StyleSelector and LanguageString, and its header takes
/// RUXCustom::CustomHeaderView. Boxes, bars and the balloon are styled as in RUXCustomTableWidget;
/// the menu is a RUXCustomMenu.
///
/// Add an item to the tree before giving it a box or a bar; Qt deletes these when the item is taken
/// out. A tip stays with its item, as a note in its data under roles below Qt::UserRole. A call for
/// a cell that does not exist, or lacks the fitting widget, does nothing.
class ZINTRA_EXPORT RUXCustomTreeWidget : public QTreeWidget, public RUXCustomQssHelper
{
    Q_OBJECT
    Q_PROPERTY(QString StyleSelector READ cStyleSelector WRITE cSetStyleSelector)
    Q_PROPERTY(QString LanguageString READ cLanguageString)

public:
    explicit RUXCustomTreeWidget(QWidget *parent = nullptr);
    ~RUXCustomTreeWidget() override;

    /// \name Check cells
    ///@{
    /// True puts in a new, unchecked box; false removes whatever widget the cell has.
    void setCheckBoxVisible(QTreeWidgetItem *item, int column, bool visible = true);
    bool isCheckBoxItem(QTreeWidgetItem *item, int column) const;

    bool cellCheckEnable(QTreeWidgetItem *item, int column) const;
    /// Disabling a box unchecks it first.
    void setCheckBoxEnable(QTreeWidgetItem *item, int column, bool enable = true);

    Qt::CheckState cellCheckState(QTreeWidgetItem *item, int column) const;
    /// Does nothing to a disabled box. A change is always signalled; `emitSignal` adds one
    /// emission, changed or not.
    void setCellCheckState(QTreeWidgetItem *item, int column, Qt::CheckState state,
                           bool emitSignal = false);
    ///@}

    /// \name Progress cells
    ///@{
    /// True keeps a bar that is already there, with its range; false removes whatever widget the
    /// cell has.
    void setProgressBarVisible(QTreeWidgetItem *item, int column, bool visible = true,
                               int minimum = 0, int maximum = 100);
    void updateProgressBarValue(QTreeWidgetItem *item, int column, int value);
    ///@}

    /// \name Detail tips
    ///@{
    /// The balloon's text for as long as the cell's text is too wide for its column, indentation
    /// not counted; "\r\n" breaks a line. Set it again after changing the cell's text. A cell
    /// without a balloon shows Qt's own tool tip.
    void setDetailTip(QTreeWidgetItem *item, int column, const QString &tip);
    /// Whether the tips follow the column widths, as they do at first. Call it with true after
    /// replacing the header; each such call adds a connection.
    void connetSectionResized(bool connected = true);
    ///@}

    /// Switches the context menu and the copy key on or off; at first they are off. Each call with
    /// true adds a connection, so after two of them the menu opens twice in a row.
    void setEnableCopy(bool enable = true);

Q_SIGNALS:
    /// A box changed its state.
    void SigCellCheckStateChanged(QTreeWidgetItem *pItem, int nColumn);

protected:
    /// Whether the cell has the menu, and is copied as part of the selection. Unless overridden,
    /// what setEnableCopy() was given.
    virtual bool isItemEnableCopy(const QModelIndex &index);

    void changeEvent(QEvent *event) override;
    void customEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private Q_SLOTS:
    ZINTRA_NO_EXPORT void onSectionResized(int nLogicalIndex, int nOldSize, int nNewSize);
    ZINTRA_NO_EXPORT void onMenu(QPoint pos);
    ZINTRA_NO_EXPORT void onCopy();
    ZINTRA_NO_EXPORT void onStateChanged(int nState);

private:
    friend class RUXCustomTreeWidgetPrivate;

    const std::unique_ptr<RUXCustomTreeWidgetPrivate> d;
};
