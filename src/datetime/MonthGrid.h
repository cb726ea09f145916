#pragma once

#include <QDate>

#include <algorithm>

/// The six weeks in which the month calendar shows a month. The first week always begins in the
/// month before.
class MonthGrid
{
public:
    static constexpr int kColumns = 7;
    static constexpr int kCells = 6 * kColumns;
    static constexpr Qt::DayOfWeek kFirstDayOfWeek = Qt::Sunday;

    explicit MonthGrid(const QDate &dayInMonth)
        : m_first(dayInMonth.year(), dayInMonth.month(), 1)
        , m_lead(m_first.dayOfWeek() - kFirstDayOfWeek)
    {
        if (m_lead <= 0)
            m_lead += kColumns;
    }

    QDate dateAt(int cell) const { return m_first.addDays(cell - m_lead); }
    bool isInMonth(int cell) const
    {
        return cell >= m_lead && cell < m_lead + m_first.daysInMonth();
    }

private:
    QDate m_first;
    int m_lead; ///< The number of cells before the first of the month.
};

/// `date` moved to that year and month, or to the month's last day if it is too short. There is no
/// year 0, so that leaves the date where it is.
inline QDate movedToMonth(const QDate &date, int year, int month)
{
    const QDate first(year, month, 1);
    return first.isValid() ? QDate(year, month, std::min(date.day(), first.daysInMonth())) : date;
}
