/*
 * Shows four calendar fields, one for each style used, with dates counted from today so that they
 * stay plausible whenever the gallery runs. The scenes open the pop-ups by clicking the fields'
 * own buttons, and some go on to a button inside the pop-up. They find buttons by position among
 * the visible ones, so they depend on the order in which the calendar creates them.
 */
#include "Pages.h"

#include <Zintra/RUXCustomCalendar.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace {

// Lies outside any list, so looking it up gives a null button and the scene leaves the pop-up as
// it opened.
constexpr int kNoPage = -1;
constexpr int kYearButton = 2; // after "<<" and "<"
constexpr int kMonthButton = 3;

RUXCustomCalendar *addField(Page *page, RUXCustomCalendar::CalendarStyle style,
                            const QString &styleName, const QString &label)
{
    auto *field = new RUXCustomCalendar(style);
    Card *card = page->addCard("RUXCustomCalendar::" + styleName);
    card->addRow({makeLabel(label)});
    card->addRow({field});
    return field;
}

// Keeps the order in which the children are found, which the button positions rely on. A null
// widget, as when no pop-up is open, gives an empty list.
QList<QPushButton *> visibleButtons(const QWidget *widget)
{
    QList<QPushButton *> buttons =
        widget ? widget->findChildren<QPushButton *>() : QList<QPushButton *>();
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                                 [](const QPushButton *button) { return !button->isVisible(); }),
                  buttons.end());
    return buttons;
}

/// Only a click opens a pop-up, so the scene clicks on the field's last value and, once the pop-up
/// runs, on `pageButton` in it.
void addScene(Page *page, const QString &name, const QPointer<QWidget> &field,
              int pageButton = kNoPage)
{
    page->addScene(name, [field, pageButton] {
        const QList<QPushButton *> values = visibleButtons(field);
        if (values.isEmpty())
            return;
        // Started before the click, because the click may not return until the pop-up closes. The
        // timer then fires inside the pop-up's own event loop.
        QTimer::singleShot(0, field, [pageButton] {
            if (auto *button = visibleButtons(QApplication::activePopupWidget()).value(pageButton))
                button->click();
        });
        values.last()->click();
    });
}

} // namespace

void fillDatesPage(Page *page)
{
    const QDate today = QDate::currentDate();
    // Counting from the first keeps the recordings within this month: 7 and 16 days on are the 8th
    // and the 17th.
    const QDate monthStart(today.year(), today.month(), 1);

    RUXCustomCalendar *holiday =
        addField(page, RUXCustomCalendar::DateRange, "DateRange", Page::tr("Holiday"));
    holiday->cSetStartDate(today.addDays(30));
    holiday->cSetEndDate(today.addDays(44));

    RUXCustomCalendar *delivery = addField(page, RUXCustomCalendar::SingleDate, "SingleDate",
                                           Page::tr("Delivery, within the next 90 days"));
    // The range runs from today to 90 days ahead, and the date set next, two days ahead, lies
    // within it.
    delivery->cSetDateSelectRange(today, today.addDays(90));
    delivery->cSetDate(today.addDays(2));

    RUXCustomCalendar *recordings = addField(page, RUXCustomCalendar::DateTimeRange,
                                             "DateTimeRange", Page::tr("Search recordings"));
    recordings->cSetDateFormat("MM-dd HH:mm");
    recordings->cSetStartDateTime(QDateTime(monthStart.addDays(7), QTime(8, 30)));
    recordings->cSetEndDateTime(QDateTime(monthStart.addDays(16), QTime(17, 45, 30)));

    RUXCustomCalendar *reminder =
        addField(page, RUXCustomCalendar::SingleDateTime, "SingleDateTime", Page::tr("Reminder"));
    reminder->cSetDateFormat("yyyy-MM-dd HH:mm:ss");
    reminder->cSetDateTime(QDateTime(today.addDays(1), QTime(9, 30)));

    addScene(page, "calendar", delivery);
    addScene(page, "date-and-time", recordings);
    addScene(page, "years", reminder, kYearButton);
    // The month button is the fourth visible one in the pop-up, at index 3.
    addScene(page, "months", holiday, kMonthButton);
}
