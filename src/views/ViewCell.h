#pragma once

#include <QPersistentModelIndex>

#include <functional>

class QAbstractItemView;
class RUXCellInterWidget;
class RUXCustomCheckBox;
class RUXInterProgressBar;

/// One cell of a table or tree, with what the two do alike to its check box or progress bar. For an
/// invalid index, and where the cell lacks the fitting widget, every operation does nothing.
class ViewCell
{
public:
    /// Called only if the cell needs a new widget.
    using WidgetMaker = std::function<RUXCellInterWidget *()>;

    ViewCell(QAbstractItemView *view, const QModelIndex &index);

    /// Puts in a new widget, or removes whichever there is.
    void setWidgetVisible(bool visible, const WidgetMaker &makeWidget) const;

    RUXCustomCheckBox *checkBox() const;
    bool isCheckEnabled() const;
    void setCheckEnabled(bool enable) const;
    Qt::CheckState checkState() const;
    /// Returns whether there was an enabled box, and the cell outlived the box's signal. The view
    /// may be gone if it did not.
    bool setCheckState(Qt::CheckState state) const;

    /// Keeps a bar that is already there.
    void setProgressBarVisible(bool visible, int minimum, int maximum,
                               const WidgetMaker &makeWidget) const;
    void setProgress(int value) const;

private:
    RUXCellInterWidget *widget() const;
    RUXInterProgressBar *progressBar() const;

    QAbstractItemView *const m_view;
    const QPersistentModelIndex m_index; // invalid once the row or the view is gone
};
