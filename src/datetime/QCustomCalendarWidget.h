#pragma once

#include "datetime/Bounds.h"
#include "datetime/MonthGrid.h"
#include "datetime/QCustomSelectWidget.h"

#include <QVector>

class QButtonGroup;
class RUXCustomPushButton;

/// One month as a grid of days, under buttons that step through months and years and open the year
/// page and the month page.
///
/// The month shown is that of the selected date, which is today until another is set. The setters
/// check nothing; a day outside the bounds looks disabled and ignores clicks.
class QCustomCalendarWidget : public QWidget
{
    Q_OBJECT

public:
    /// The year and month pages cover `parent`, which is required.
    explicit QCustomCalendarWidget(QWidget *parent);

    QDate GetSelectedDate() const { return m_selected; }
    void SetSelectedDate(const QDate &date);
    /// Selects the date, or the bound or other end of the range that it has passed. No refresh.
    void SetSelectedDateBounded(const QDate &date);
    void SetMinimumDate(const QDate &date);
    void SetMaximumDate(const QDate &date);

    /// \name The range of which one end is being picked
    ///@{
    void SetStartDate(const QDate &date);
    void SetEndDate(const QDate &date);
    /// While on, the end is picked and the range is marked, from the next refresh.
    void SetEndMode(bool on) { m_endMode = on; }
    ///@}

Q_SIGNALS:
    /// The user has done something that may have moved the selection.
    void SigSelectedChanged();
    /// The user has selected a day by clicking on it.
    void SigDayClicked();

protected:
    void wheelEvent(QWheelEvent *event) override;

private Q_SLOTS:
    void OnBtnClicked(int nIndex);

private:
    /// The day buttons have the numbers of their cells as ids.
    enum ButtonId : int {
        PreviousYearButton = 101,
        PreviousMonthButton,
        NextYearButton,
        NextMonthButton,
        YearButton,
        MonthButton
    };

    static QString MonthName(int month);

    void InitUI();
    QWidget *makeNavigationRow();
    QWidget *makeDayGrid();
    RUXCustomPushButton *makeButton(int id, QWidget *parent);

    MonthGrid GetMonthGrid();
    void UpdateCalendar();
    bool isSelectable(const MonthGrid &grid, int cell) const;
    void markDay(RUXCustomPushButton *button, const QDate &date, const QDate &today) const;
    void announceSelection();

    void stepBackTo(const QDate &date);
    void stepTo(const QDate &date);
    void clickDay(int cell);
    void openPage(QCustomSelectWidget::PageType type);

    QWidget *const m_host;
    QButtonGroup *m_buttons = nullptr;
    RUXCustomPushButton *m_yearButton = nullptr;
    RUXCustomPushButton *m_monthButton = nullptr;
    QVector<RUXCustomPushButton *> m_dayButtons;

    Bounds<QDate> m_bounds;
    QDate m_start;
    QDate m_end;
    QDate m_selected;
    bool m_endMode = false;
};
