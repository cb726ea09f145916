#pragma once

#include <Zintra/RUXCustomQssHelper.h>

#include <QHeaderView>

class RUXCustomCheckHeaderViewPrivate;
class RUXCustomSortHeaderViewPrivate;

/// A header view that takes the skin's sheet RUXCustom::CustomHeaderView, and follows skin and
/// language changes. The sheet's rules can select on the property LanguageString.
class ZINTRA_EXPORT RUXCustomStyleHeaderView : public QHeaderView, public RUXCustomQssHelper
{
    Q_OBJECT
    Q_PROPERTY(QString LanguageString READ cLanguageString)

public:
    explicit RUXCustomStyleHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~RUXCustomStyleHeaderView() override;

protected:
    void changeEvent(QEvent *event) override;
    void customEvent(QEvent *event) override;
};

/// A horizontal header whose sortable sections flip their order when clicked. It sorts nothing
/// itself: the host does, on SigSortByColumn().
///
/// The section under the cursor and the one sorted last show their order as the image
/// ":/Zintra/tool/sortAscending_click.png" or ":/Zintra/tool/sortDescending_click.png", 7 x 6
/// pixels, painted as the background of a disabled "Default" RUXCustomPushButton, whose colour
/// should therefore be clear. The 4 pixels at either side of a section are left to resizing.
/// Columns are logical indexes.
class ZINTRA_EXPORT RUXCustomSortHeaderView : public RUXCustomStyleHeaderView
{
    Q_OBJECT

public:
    explicit RUXCustomSortHeaderView(QWidget *parent = nullptr);
    ~RUXCustomSortHeaderView() override;

    /// Also makes the order descending, so that the first click sorts ascending. No repaint.
    void enableSort(int column, bool enable = true);
    /// Sets the order without a signal or a repaint.
    void setSortRule(int column, bool ascending);
    /// Makes this the column that keeps its icon; -1 for none.
    void showSortIcon(int column);

Q_SIGNALS:
    /// A click flipped the column's order to `bAscending`.
    void SigSortByColumn(int nColumn, bool bAscending);

protected:
    /// Looks which section the cursor is over. Runs every 150 ms.
    void onShowSortIcon();

    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int column) const override;

private:
    friend class RUXCustomCheckHeaderView;

    ZINTRA_NO_EXPORT
    RUXCustomSortHeaderView(std::unique_ptr<RUXCustomSortHeaderViewPrivate> data, QWidget *parent);

    const std::unique_ptr<RUXCustomSortHeaderViewPrivate> d;
};

/// A sort header that can show a check box in any section. It checks no rows itself: the host does,
/// on SigCheckStateChange().
///
/// The box is painted as a "GrayWhite" RUXCustomCheckBox, with the status Pressed unless it is
/// unchecked. It sits in the middle of the section, so leave that without a title. A click anywhere
/// in the section toggles it, and also flips the order if the section is sortable.
class ZINTRA_EXPORT RUXCustomCheckHeaderView : public RUXCustomSortHeaderView
{
    Q_OBJECT

public:
    explicit RUXCustomCheckHeaderView(QWidget *parent = nullptr);
    ~RUXCustomCheckHeaderView() override;

    /// Also unchecks the box, without a signal.
    void setCheckBoxVisible(int column, bool visible = true);
    /// No repaint.
    void setCheckBoxEnable(int column, bool enable = true) const;

    Qt::CheckState checkState(int column) const;
    /// Does nothing for a column that was never given to setCheckBoxVisible().
    void setCheckState(int column, Qt::CheckState state, bool emitSignal = false);

Q_SIGNALS:
    /// A click toggled the column's box, or setCheckState() was asked to emit.
    void SigCheckStateChange(int nColumn);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int column) const override;

private:
    ZINTRA_NO_EXPORT RUXCustomCheckHeaderViewPrivate &boxes() const;
};
