#pragma once

#include "datetime/Bounds.h"
#include "datetime/QCustomSelectWidget.h"

#include <QButtonGroup>

class QGridLayout;
class RUXCustomLabel;
class RUXCustomPushButton;

/// Builds and drives the year page or the month page on a QCustomSelectWidget.
class CustomSelectPrivate : public QObject
{
    Q_OBJECT

public:
    CustomSelectPrivate(QCustomSelectWidget::PageType type, QCustomSelectWidget *owner);

    void InitUI();
    void SetDateRange(const QDate &date, const QDate &minimum, const QDate &maximum);

Q_SIGNALS:
    void SigSelectDate(QDate selectDate);

private Q_SLOTS:
    void onPreviousBtnClicked();
    void onNextBtnClicked();
    void onOKBtnClicked();
    void OnBtnDateClicked(int id);
    void SetSwitchBtnEnable();

private:
    static QString monthName(int month);

    bool isYearPage() const { return m_type == QCustomSelectWidget::YearPage; }
    /// The year of a date on the year page, its month on the month page.
    int numberOf(const QDate &date) const { return isYearPage() ? date.year() : date.month(); }
    qint64 lastYear() const;
    QString yearPageTitle() const;
    bool isInRange(int number) const;

    QGridLayout *makeButtonGrid();
    void turnPage(int direction);
    void showPage();
    void UpdateDateButtons(qint64 firstYear);
    void setLook(RUXCustomPushButton *button, int number) const;

    const QCustomSelectWidget::PageType m_type;
    QCustomSelectWidget *const m_owner;
    RUXCustomLabel *m_title = nullptr;
    RUXCustomPushButton *m_previousButton = nullptr;
    RUXCustomPushButton *m_nextButton = nullptr;
    QButtonGroup m_pageButtons;

    QDate m_current; ///< The date that the page was opened with.
    QDate m_selected;
    Bounds<QDate> m_bounds;
    /// Not an int: the pages at either end of the date range reach past the years of an int.
    qint64 m_firstYear = 1;
};
