#pragma once

#include <Zintra/RUXCustomQssHelper.h>

#include <QTableWidget>

class RUXCustomTableWidgetPrivate;

/// A read-only table of whole rows, whose cells can hold a check box, a switch or a progress bar,
/// and can explain a clipped text in a balloon.
///
/// It takes the skin's sheet RUXCustom::CustomTableView, whose rules can select on the properties
/// StyleSelector and LanguageString, and its header takes RUXCustom::CustomHeaderView. The boxes
/// are RUXCustomCheckBox with the selectors "GrayWhite" and "GraySwitch". A progress bar has the
/// colour keys RUXCustom_TableWidget_OutRect_Color and RUXCustom_TableWidget_InterRect_Color, and
/// its palette's text colour; the balloon has RUXCustom_ToolTip_Background,
/// RUXCustom_ToolTip_Border and RUXCustom_ToolTip_Font.
///
/// Set a cell's item before its check box or tip: a box reports for the item that it was made for,
/// and a tip belongs to its item. Both leave a note in the item's data, under roles below
/// Qt::UserRole. A call for a cell that does not exist, or lacks the fitting widget, does nothing.
class ZINTRA_EXPORT RUXCustomTableWidget : public QTableWidget, public RUXCustomQssHelper
{
    Q_OBJECT
    Q_PROPERTY(QString StyleSelector READ cStyleSelector WRITE cSetStyleSelector)
    Q_PROPERTY(QString LanguageString READ cLanguageString)

public:
    explicit RUXCustomTableWidget(QWidget *parent = nullptr);
    ~RUXCustomTableWidget() override;

    /// \name Check cells
    ///@{
    /// True puts in a new, unchecked box; false removes whatever widget the cell has.
    void setCheckBoxVisible(int row, int column, bool visible = true);
    /// The same with a box that looks like a switch.
    void setBlockCheckBoxVisible(int row, int column, bool visible = true);
    bool IsHaveCheckBox(int row, int column) const;

    bool cellCheckEnable(int row, int column) const;
    void setCheckBoxEnable(int row, int column, bool enable = true);

    Qt::CheckState cellCheckState(int row, int column) const;
    /// Does nothing to a disabled box. A change is always signalled; `emitSignal` adds one
    /// emission, changed or not.
    void setCellCheckState(int row, int column, Qt::CheckState state, bool emitSignal = false);
    ///@}

    /// \name Progress cells
    ///@{
    /// True keeps a bar that is already there, with its range; false removes whatever widget the
    /// cell has.
    void setProgressBarVisible(int row, int column, bool visible = true, int minimum = 0,
                               int maximum = 100);
    void updateProgressBarValue(int row, int column, int value);
    ///@}

    /// \name Detail tips
    ///@{
    /// The balloon's text for as long as the item's text is too wide for its column; "\r\n" breaks
    /// a line. Set it again after changing the item's text. From the first tip on, no cell of the
    /// table shows Qt's own tool tip.
    void setDetailTip(int row, int column, const QString &tip);
    /// Whether the tips follow the column widths, as they do at first. Call it with true after
    /// replacing the header; each such call adds a connection.
    void connetSectionResized(bool connected = true);
    ///@}

Q_SIGNALS:
    /// A box changed its state. The cell is where the box's item is now.
    void SigCellCheckStateChanged(int nRow, int nColumn);

protected Q_SLOTS:
    /// Decides anew which tips of the column are shown.
    virtual void on_sectionResized(int nLogicalIndex, int nOldSize, int nNewSize);

protected:
    void changeEvent(QEvent *event) override;
    void customEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    friend class RUXCustomTableWidgetPrivate;

    ZINTRA_NO_EXPORT void on_stateChanged(int state);

    const std::unique_ptr<RUXCustomTableWidgetPrivate> d;
};
