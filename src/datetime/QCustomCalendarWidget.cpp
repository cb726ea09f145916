/*
 * Shows the month of m_selected as a grid of day buttons and lets the user move the selection by
 * day, month or year. Clicks arrive by button id and the wheel by notches; an accepted change is
 * redrawn through UpdateCalendar() and announced with SigSelectedChanged, and a click on a day
 * emits SigDayClicked as well. The bounds, the two ends of a range and the end mode decide where a
 * step stops and which days are shaded. The year and month pages run in pop-ups, and openPage()
 * returns only when its own has ended.
 */
#include "datetime/QCustomCalendarWidget.h"

#include "core/ColorKeys.h"
#include "datetime/PickerPopup.h"
#include "datetime/WheelNotches.h"

#include <Zintra/RUXCustomPushButton.h>

// The year and month pages are laid over m_host, so the parent must not be null. InitUI() runs
// first, as UpdateCalendar() fills the buttons it makes.
QCustomCalendarWidget::QCustomCalendarWidget(QWidget *parent)
    : QWidget(parent)
    , m_host(parent)
{
    InitUI();
    UpdateCalendar();
}

void QCustomCalendarWidget::SetSelectedDate(const QDate &date)
{
    m_selected = date;
    UpdateCalendar();
}

void QCustomCalendarWidget::SetSelectedDateBounded(const QDate &date)
{
    const Bounds<QDate> otherEnd =
        m_endMode ? Bounds<QDate>{m_start, {}} : Bounds<QDate>{{}, m_end};
    // The maximum is checked before the other end, and that before the minimum. In end mode with a
    // start of 10 May and a maximum of 31 May, 2 June becomes 31 May and 20 April becomes 10 May.
    // Redrawing is left to the caller.
    if (m_bounds.isAbove(date))
        m_selected = m_bounds.maximum;
    else if (!otherEnd.contains(date))
        m_selected = otherEnd.nearestTo(date);
    else
        m_selected = m_bounds.nearestTo(date);
}

void QCustomCalendarWidget::SetMinimumDate(const QDate &date)
{
    m_bounds.minimum = date;
    UpdateCalendar();
}

void QCustomCalendarWidget::SetMaximumDate(const QDate &date)
{
    m_bounds.maximum = date;
    UpdateCalendar();
}

void QCustomCalendarWidget::SetStartDate(const QDate &date)
{
    m_start = date;
    UpdateCalendar();
}

void QCustomCalendarWidget::SetEndDate(const QDate &date)
{
    m_end = date;
    UpdateCalendar();
}

QString QCustomCalendarWidget::MonthName(int month)
{
    return QStringList{tr("JAN"), tr("FEB"), tr("MAR"), tr("APR"), tr("MAY"), tr("JUN"),
                       tr("JUL"), tr("AUG"), tr("SEP"), tr("OCT"), tr("NOV"), tr("DEC")}
        .value(month - 1);
}

MonthGrid QCustomCalendarWidget::GetMonthGrid()
{
    // Filling in today here lets the code after this call count on a valid m_selected.
    if (!m_selected.isValid())
        m_selected = QDate::currentDate();
    return MonthGrid(m_selected);
}

void QCustomCalendarWidget::UpdateCalendar()
{
    const QDate today = QDate::currentDate();
    const MonthGrid grid = GetMonthGrid();
    for (int cell = 0; cell < MonthGrid::kCells; ++cell) {
        RUXCustomPushButton *button = m_dayButtons.at(cell);
        const QDate date = grid.dateAt(cell);
        button->setText(QString::number(date.day()));
        // markDay() only adds to this plain look, so what the last month left on the button is
        // cleared first.
        button->cSetBackgroundColor(ColorKey::kPickDateBackgroundWhite);
        button->cSetBorderWidth(0);
        if (isSelectable(grid, cell))
            markDay(button, date, today);
        else
            button->cSetFontColor(ColorKey::kPickDateFontDis);
    }
    //: The year above the month calendar. English needs a translation too: just "%1".
    m_yearButton->setText(tr("%1Year").arg(m_selected.year()));
    m_monthButton->setText(MonthName(m_selected.month()));
    update();
}

bool QCustomCalendarWidget::isSelectable(const MonthGrid &grid, int cell) const
{
    return grid.isInMonth(cell) && m_bounds.contains(grid.dateAt(cell));
}

void QCustomCalendarWidget::markDay(RUXCustomPushButton *button, const QDate &date,
                                    const QDate &today) const
{
    // The border comes first because the selected look returns early, and today can be selected
    // too.
    if (date == today) {
        button->cSetBorderColor(ColorKey::kButtonFont);
        button->cSetBorderWidth(1);
    }
    if (date == m_selected || (m_endMode && (date == m_start || date == m_end))) {
        button->cSetFontColor(ColorKey::kCalendarFontWhite);
        button->cSetBackgroundColor(ColorKey::kCalendarBackground);
        return;
    }
    button->cSetFontColor(ColorKey::kFontLittleBlack);
    if (m_endMode && m_start.isValid() && m_end.isValid() && m_start < date && date < m_end)
        button->cSetBackgroundColor(ColorKey::kCalendarBackgroundInclude);
}

void QCustomCalendarWidget::announceSelection()
{
    UpdateCalendar();
    emit SigSelectedChanged();
}

void QCustomCalendarWidget::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
    const int notches = wheelNotches(*event);
    // Each month is a step of its own, bounded and starting from the day before it: two notches
    // forward from 31 January 2023 give 28 February, then 28 March.
    for (int step = 0; step < qAbs(notches); ++step)
        SetSelectedDateBounded(m_selected.addMonths(notches < 0 ? 1 : -1));
    announceSelection();
}

void QCustomCalendarWidget::OnBtnClicked(int nIndex)
{
    switch (nIndex) {
    case PreviousYearButton:
        stepBackTo(m_selected.addYears(-1));
        break;
    case PreviousMonthButton:
        stepBackTo(m_selected.addMonths(-1));
        break;
    case NextYearButton:
        stepTo(m_selected.addYears(1));
        break;
    case NextMonthButton:
        stepTo(m_selected.addMonths(1));
        break;
    case YearButton:
        openPage(QCustomSelectWidget::YearPage);
        break;
    case MonthButton:
        openPage(QCustomSelectWidget::MonthPage);
        break;
    default:
        clickDay(nIndex);
    }
}

/// Unlike a step forward, one that reaches the minimum is not cut short but refused.
void QCustomCalendarWidget::stepBackTo(const QDate &date)
{
    // With a minimum of 10 May, going back a month from 15 June gives 15 May, but from 10 June
    // nothing moves.
    if (!m_bounds.minimum.isValid() || date > m_bounds.minimum)
        stepTo(date);
    else
        UpdateCalendar();
}

void QCustomCalendarWidget::stepTo(const QDate &date)
{
    SetSelectedDateBounded(date);
    announceSelection();
}

void QCustomCalendarWidget::clickDay(int cell)
{
    const MonthGrid grid = GetMonthGrid();
    if (!isSelectable(grid, cell))
        return;

    m_selected = grid.dateAt(cell);
    // The end being edited follows the click only if the range stays in order.
    if (m_endMode && m_start.isValid() && m_selected >= m_start)
        m_end = m_selected;
    if (!m_endMode && m_end.isValid() && m_selected <= m_end)
        m_start = m_selected;
    // Goes out before SigDayClicked, on which the date pop-up closes.
    announceSelection();
    emit SigDayClicked();
}

void QCustomCalendarWidget::openPage(QCustomSelectWidget::PageType type)
{
    RUXCustomMainWindow *popup = Picker::makePopup(this, ColorKey::kPickDateBackgroundWhite);
    popup->move(m_host->mapToGlobal(QPoint(0, 0)));
    popup->setFixedSize(m_host->size());

    auto *page = new QCustomSelectWidget(type, popup);
    page->SetDateRange(m_selected, m_bounds.minimum, m_bounds.maximum);
    connect(page, &QCustomSelectWidget::SigSelectDate, this, [this, popup, type](QDate picked) {
        popup->close();
        if (type == QCustomSelectWidget::YearPage) {
            // The year is taken as picked; the bounds are applied once a month has been picked
            // too.
            m_selected = movedToMonth(m_selected, picked.year(), m_selected.month());
            // This has to stay the last step here, since the calendar may be destroyed while the
            // month page runs.
            openPage(QCustomSelectWidget::MonthPage);
        } else {
            SetSelectedDateBounded(picked);
            UpdateCalendar();
        }
    });

    if (Picker::runPopup(popup, page))
        announceSelection();
}
