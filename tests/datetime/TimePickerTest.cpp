/*
 * Checks the hour, minute and second columns of the date-time panel: rolling, dragging, and the
 * limits that the bounds set. Steps roll a column and read the header, which shows the combined
 * time. A column's limits depend on the day and on the columns before it, so the order of the
 * rolls matters throughout.
 */
#include "datetime/PickerUser.h"

using namespace PickerUser;

namespace {

// The values serve as the index passed to timeColumn().
enum Column { Hours, Minutes, Seconds };

// The middle of the seven rows shows the current value, with three rows on either side.
constexpr int kValueRow = 3;

QString header()
{
    // The colon tells the header from the rows, which hold bare numbers. Its parts are not padded,
    // so 22:05:00 reads "22:5:0".
    for (const RUXCustomLabel *label : visible<RUXCustomLabel>(popup())) {
        if (label->text().contains(':'))
            return label->text();
    }
    return {};
}

void rollUp(Column column, int notches)
{
    // A negative wheel delta leads to later values, hence the sign: positive notches raise the
    // value.
    roll(timeColumn(column).at(kValueRow), -120 * notches);
}

} // namespace

class TimePickerTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { useSkin(); }

    void rollsByWheelAndDragAndHandsOverOnOk()
    {
        RUXCustomCalendar field(RUXCustomCalendar::SingleDateTime);
        field.cSetDateFormat("yyyy-MM-dd HH:mm:ss");
        field.cSetDateTime("2024-03-10 22:05:00");
        const auto look = [] {
            QCOMPARE(header(), "22:5:0");
            // The column does not wrap around: after 23 come two empty rows, which the join turns
            // into two trailing spaces.
            QCOMPARE(textsOf(timeColumn(Hours)), "19 20 21 22 23  ");
            QCOMPARE(textsOf(timeColumn(Seconds)), "   0 1 2 3");
        };
        const auto turn = [] {
            // Five hours on from 22 stops at 23. The seconds go to 8 and back to 7, and the half
            // notch after that changes nothing.
            rollUp(Hours, 5);
            rollUp(Seconds, 8);
            rollUp(Seconds, -1);
            roll(timeColumn(Seconds).first(), 60);
            QCOMPARE(header(), "23:5:7");
        };
        const auto drag = [] {
            QWidget *row = timeColumn(Minutes).first();
            const int rowHeight = row->parentWidget()->parentWidget()->height() / 7;
            QTest::mousePress(row, Qt::LeftButton, {}, {5, 5});
            // Dragging up by one row raises the minute from 5 to 6.
            dragTo(row, {5, 5 - rowHeight});
            QCOMPARE(header(), "23:6:7");
            // Now two and a half rows below the press: two whole rows count from the original 5,
            // which gives 3. The move after the release has no effect.
            dragTo(row, {5, 5 + rowHeight * 5 / 2});
            QTest::mouseRelease(row, Qt::LeftButton);
            dragTo(row, {5, 5});
            QCOMPARE(header(), "23:3:7");
        };
        open(&field, Last, {look, turn, drag, "day 12", "OK"});
        QCOMPARE(field.cGetDateTime(), dateTime("2024-03-12T23:03:07"));
        QCOMPARE(textsOf(buttons(&field)), "2024-03-12 23:03:07");
    }

    void eachColumnNarrowsTheNext()
    {
        RUXCustomCalendar field(RUXCustomCalendar::SingleDateTime);
        field.cSetDateTimeSelectRange(dateTime("2024-03-10T10:30:15"),
                                      dateTime("2024-03-10T12:20:40"));
        field.cSetDateTime(dateTime("2024-03-10T11:45:50"));
        open(&field, Last, {[] {
            QCOMPARE(textsInRange(timeColumn(Hours)), "10 11 12");
            // The hour stops at 12, where minutes end at 20, so 45 becomes 20; at 12:20 seconds
            // end at 40, so 50 becomes 40.
            rollUp(Hours, 3);
            QCOMPARE(header(), "12:20:40");
            QCOMPARE(textsInRange(timeColumn(Minutes)), "17 18 19 20");

            // At 12:19 the seconds are free and drop to 5. Hour 10 then finds 19 minutes and 5
            // seconds, both too early, and raises them to 30 and 15.
            rollUp(Minutes, -1);
            rollUp(Seconds, -35);
            rollUp(Hours, -9);
            QCOMPARE(header(), "10:30:15");
            QCOMPARE(textsInRange(timeColumn(Seconds)), "15 16 17 18");

            // One minute past the minimum the seconds may go down to 0 again.
            rollUp(Minutes, 1);
            rollUp(Seconds, -99);
            QCOMPARE(header(), "10:31:0");
        }});
    }

    void narrowsOnlyOnTheDayOfTheOtherEnd()
    {
        RUXCustomCalendar field(RUXCustomCalendar::DateTimeRange);
        field.cSetStartDateTime(dateTime("2024-03-10T08:30"));
        field.cSetEndDateTime(dateTime("2024-03-12T17:00"));
        const auto rollsTo = [](int notches, const QString &time) {
            return [=] {
                // Hours go first because they decide the limits of the minutes, and these the
                // limits of the seconds. Sixty notches cross any column from end to end.
                for (const Column column : {Hours, Minutes, Seconds})
                    rollUp(column, notches);
                QCOMPARE(header(), time);
            };
        };
        const auto shows = [&](const QString &time) { return rollsTo(0, time); };

        // The start limits the time on day 10 only: arriving there with 0:0:0 gives 8:30:0. No
        // "OK" follows, so the end keeps its value for the next call.
        open(&field, Last,
             {rollsTo(60, "23:59:59"), "day 11", rollsTo(-60, "0:0:0"), "day 10", shows("8:30:0"),
              rollsTo(-60, "8:30:0"), rollsTo(60, "23:59:59")});
        // ">" would lead to April 10, past the end, and so lands on the end itself with its time.
        // A start equal to the end is accepted.
        open(&field, Start,
             {rollsTo(60, "23:59:59"), ">", shows("17:0:0"), rollsTo(60, "17:0:0"), "OK"});
        QCOMPARE(field.cGetStartDateTime(), dateTime("2024-03-12T17:00"));
    }
};

ZINTRA_TEST_MAIN(TimePickerTest)
#include "TimePickerTest.moc"
