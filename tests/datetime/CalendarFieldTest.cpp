/*
 * Drives a date field as a user would and checks what it shows and what its getters return. Values
 * go in through the setters, a click on a value opens a pop-up, and a list of steps acts on it.
 * Those steps run from timers inside the pop-up's own event loop, so checks on a pop-up must be
 * steps themselves, while checks on the field follow once open() has returned. The later tests
 * dismiss or delete the field at awkward moments.
 */
#include "datetime/PickerUser.h"

using namespace PickerUser;

// Lets the enum travel through QVariant, which the style columns of the data tables and QFETCH
// need.
Q_DECLARE_METATYPE(RUXCustomCalendar::CalendarStyle)

class CalendarFieldTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so a skin installed by one
    // test does not leak into the next.
    void init() { useSkin(); }

    void showsItsValues_data()
    {
        QTest::addColumn<RUXCustomCalendar::CalendarStyle>("style");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("dates");
        QTest::addColumn<QString>("afterDateTimes");
        QTest::newRow("date") << RUXCustomCalendar::SingleDate << 124 << "05/03/2024"
                              << "05.03.";
        QTest::newRow("dates") << RUXCustomCalendar::DateRange << 274 << "05/03/2024 09/03/2024"
                               << "05.03. 09.03.";
        // A single date-time has one value but is as wide as a range. It shows the plain date
        // until a date-time is set, hence 05/03/2024 first and 01.07. afterwards.
        QTest::newRow("date-time") << RUXCustomCalendar::SingleDateTime << 274 << "05/03/2024"
                                   << "01.07.";
        QTest::newRow("date-times")
            << RUXCustomCalendar::DateTimeRange << 274 << "05/03/2024 09/03/2024"
            << "01.07. 02.07.";
    }

    void showsItsValues()
    {
        QFETCH(RUXCustomCalendar::CalendarStyle, style);
        QFETCH(int, width);
        RUXCustomCalendar field(style);
        QVERIFY(showWindow(&field));
        QCOMPARE(field.sizeHint(), QSize(width, 32));
        // The texts are joined with spaces, so two empty buttons give one space and need the trim.
        QCOMPARE(textsOf(buttons(&field)).trimmed(), "");
        const bool isRange = buttons(&field).size() == 2;

        // The end goes first on purpose. A field with a single value keeps whatever was set last,
        // so its end getter returns the 5th below; in the other order it would return the 9th.
        field.cSetEndDate("2024-03-09");
        field.cSetStartDate("2024-03-05");
        // Set after the values, to show that a new format also rewrites texts already on display.
        field.cSetDateFormat("dd/MM/yyyy");
        QTEST(textsOf(buttons(&field)), "dates");
        QCOMPARE(field.cGetStartDate(), QDate(2024, 3, 5));
        QCOMPARE(field.cGetEndDate(), QDate(2024, 3, isRange ? 9 : 5));
        // Dates and date-times are held apart: setting the dates leaves the date-time null.
        QVERIFY(field.cGetDateTime().isNull());

        // Strings are parsed with the current format, so it has to change before the date-times
        // are passed. The single H accepts "8" as well as "17".
        field.cSetDateFormat("yyyy-MM-dd H");
        field.cSetEndDateTime("2025-07-02 17");
        field.cSetStartDateTime("2025-07-01 8");
        QCOMPARE(field.cGetStartDateTime(), dateTime("2025-07-01T08:00"));
        QCOMPARE(field.cGetEndDateTime(),
                 dateTime(isRange ? "2025-07-02T17:00" : "2025-07-01T08:00"));
        field.cSetDateFormat("dd.MM.");
        QTEST(textsOf(buttons(&field)), "afterDateTimes");
    }

    void settersCheckNothingButTheFormat()
    {
        RUXCustomCalendar field(RUXCustomCalendar::DateRange);
        QVERIFY(showWindow(&field));
        // Neither value lies in this range, and the start is twenty years after the end, yet both
        // are kept and shown.
        field.cSetDateSelectRange({2020, 1, 1}, {2020, 12, 31});
        field.cSetStartDate("2030-01-01");
        field.cSetEndDate("2010-01-01");
        QCOMPARE(textsOf(buttons(&field)), "2030-01-01 2010-01-01");

        // February 30 matches the format but is no date, so it parses to null and clears the value
        // instead of raising an error.
        field.cSetDate("2024-02-30");
        field.cSetStartDateTime("soon");
        QVERIFY(field.cGetDate().isNull());
        QVERIFY(!field.cGetStartDateTime().isValid());
        // The end's text is gone too, although no setter for the end ran after 2010-01-01 was set.
        QCOMPARE(textsOf(buttons(&field)).trimmed(), "");
    }

    void isStyledWithTheClassesNestedInIt()
    {
        const auto filled = [](const QString &className, const QString &color) {
            return TestSkin::style(className,
                                   {{"ObjectParameter", "2"}, {"BackgroundColor", color}});
        };
        // The push button is styled twice, black at the top level and green inside the field's
        // class. Finding green in the snapshot proves that the nested style wins.
        useSkin(filled("RUXCustomPushButton", "#000000")
                + TestSkin::style("RUXCustomCalendar",
                                  {{"ArrowsImage", TestSkin::image({10, 6}, Qt::red)}})
                + "<Class Name='RUXCustomCalendar'>" + filled("RUXCustomPushButton", "#00ff00")
                + TestSkin::style("RUXCustomLabel",
                                  {{"BackgroundImage", TestSkin::image({12, 12}, Qt::blue)}})
                + "</Class>");
        RUXCustomCalendar field(RUXCustomCalendar::DateRange);
        field.resize(274, 32);

        const QImage image = snapshot(&field);
        // The blue icon starts at 4 and is 12 wide, so it ends at 15; a gap of 4 puts the first
        // button at 20. The last button ends at 269, which leaves 4 of the 274 pixels free on the
        // right.
        QCOMPARE(boundsOf(image, Qt::blue).left(), 4);
        QCOMPARE(boundsOf(image, Qt::green).left(), 20);
        QCOMPARE(boundsOf(image, Qt::green).right(), 269);
        QCOMPARE(boundsOf(image, Qt::red).size(), QSize(10, 6));
    }

    void opensUnderTheClickedValueAndTakesTheClickedDay()
    {
        RUXCustomCalendar field(RUXCustomCalendar::DateRange);
        field.setGeometry(50, 60, 274, 32);
        field.cSetStartDate("2024-03-05");
        field.cSetEndDate("2024-03-20");
        for (const End end : {Start, Last}) {
            // Runs as the first step, because the pop-up exists only while open() is blocked in
            // the click.
            const auto checkPosition = [&] {
                QCOMPARE(popup()->pos(), buttons(&field).at(end)->mapToGlobal({0, field.height()}));
            };
            // In a date-only style the click on a day ends the pop-up, so no "OK" follows. Day 7
            // is picked while the end is still the 20th, and day 28 with the new start as its
            // lower bound.
            open(&field, end, {checkPosition, end == Start ? "day 7" : "day 28"});
        }
        QCOMPARE(textsOf(buttons(&field)), "2024-03-07 2024-03-28");
        QCOMPARE(field.cGetStartDate(), QDate(2024, 3, 7));
        QCOMPARE(field.cGetEndDate(), QDate(2024, 3, 28));
    }

    void aDismissedPopupChangesNothingAndLeavesNothing()
    {
        for (const auto style :
             {RUXCustomCalendar::SingleDate, RUXCustomCalendar::SingleDateTime}) {
            RUXCustomCalendar field(style);
            // Both kinds of value are set so that either style has something a dismissed pop-up
            // could overwrite. Without a time in the text the date-time is midnight.
            field.cSetDate("2024-03-05");
            field.cSetDateTime("2024-03-05");
            const int widgets = QApplication::allWidgets().size();

            // Changes month and year on the calendar and both pages, then runs out of steps,
            // whereupon open() clicks outside. None of it may reach the field.
            open(&field, Last, clicks(">, year, 2030, OK, MAY, OK, <"));
            QCOMPARE(field.cGetDate(), QDate(2024, 3, 5));
            QCOMPARE(field.cGetDateTime(), dateTime("2024-03-05T00:00"));
            // The field and its descendants were the only widgets when the count was taken, hence
            // the 1 for the field itself. A pop-up left behind as a child would make the sum
            // larger.
            QCOMPARE(field.findChildren<QWidget *>().size() + 1, widgets);
        }
    }

    void offersTheDaysBetweenTheOtherEndAndTheSelectRange()
    {
        RUXCustomCalendar field(RUXCustomCalendar::DateRange);
        // Lists the days that do not look disabled. With no further step the pop-up is dismissed,
        // so a call leaves the field's values as they were for the next one.
        const auto offers = [&](End end, const QString &days) {
            open(&field, end, {[&] { QCOMPARE(textsInRange(cells()), days); }});
        };
        field.cSetDateSelectRange({2024, 3, 10}, {2024, 3, 15});
        field.cSetStartDate("2024-03-12");
        offers(Start, "10 11 12 13 14 15");
        field.cSetEndDate("2024-03-13");
        offers(Start, "10 11 12 13");
        offers(Last, "12 13 14 15");
        // A null start lifts the lower bound, and the select range alone applies again.
        field.cSetStartDate(QDate());
        offers(Last, "10 11 12 13 14 15");

        // A minimum after the maximum leaves no day to offer.
        field.cSetDateSelectRange({2024, 3, 15}, {2024, 3, 10});
        offers(Last, "");
    }

    void keepsADayInTheSelectRangeWhenTheOtherEndIsNot()
    {
        RUXCustomCalendar field(RUXCustomCalendar::DateRange);
        field.cSetDateSelectRange({2024, 3, 10}, {2024, 3, 15});
        field.cSetStartDate("2024-03-12");
        field.cSetEndDate("2024-03-25");
        // Day 20 comes before the end, the 25th, but after the select range, which closes on the
        // 15th. The field takes the 15th, not the clicked day.
        open(&field, Start, {"day 20"});
        QCOMPARE(field.cGetStartDate(), QDate(2024, 3, 15));
    }

    void bringsADateTimeInsideItsBounds_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("picked");
        QTest::newRow("today is too late") << ""
                                           << ""
                                           << "OK"
                                           << "1990-06-20T00:00";
        // 1985 is before the start, so the result is the start itself. "outside" closes the month
        // page that follows the year page, and the last "OK" belongs to the panel.
        QTest::newRow("a year before the start") << "1990-06-12T08:00"
                                                 << "1990-06-15T09:00"
                                                 << "year, 1985, OK, outside, OK"
                                                 << "1990-06-12T08:00";
        // The select range ends at midnight on the 20th, so that day has one permitted instant. It
        // replaces 09:00, and another hour has nowhere to go.
        QTest::newRow("a day of one instant") << ""
                                              << "1990-06-15T09:00"
                                              << "day 20, later, OK"
                                              << "1990-06-20T00:00";
        // The start is later than the select range allows. The range takes precedence, so the end
        // becomes its maximum, even though that is before the start.
        QTest::newRow("a start past the select range") << "1995-01-01T00:00"
                                                       << "1990-06-15T09:00"
                                                       << "OK"
                                                       << "1990-06-20T00:00";
        // QDateTime compares instants, so a lost offset would show up as a shifted time.
        QTest::newRow("a value keeps its time zone") << ""
                                                     << "1990-06-15T09:00+05:30"
                                                     << "day 16, OK"
                                                     << "1990-06-16T09:00+05:30";
    }

    void bringsADateTimeInsideItsBounds()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, steps);
        QFETCH(QString, picked);
        RUXCustomCalendar field(RUXCustomCalendar::DateTimeRange);
        field.cSetDateTimeSelectRange(dateTime("1990-06-10T12:00"), dateTime("1990-06-20T00:00"));
        // An empty cell parses to an invalid date-time, which stands for an unset value.
        field.cSetStartDateTime(dateTime(start));
        field.cSetEndDateTime(dateTime(end));
        open(&field, Last, clicks(steps));
        QCOMPARE(field.cGetEndDateTime(), dateTime(picked));
    }

    // The rows differ in how many pop-up event loops are on the stack when the field goes: the
    // first pop-up alone, or a page on top of it.
    void mayBeDeletedWhileAPopupRuns_data()
    {
        QTest::addColumn<RUXCustomCalendar::CalendarStyle>("style");
        QTest::addColumn<QString>("steps");
        QTest::newRow("calendar") << RUXCustomCalendar::SingleDate << "";
        QTest::newRow("panel") << RUXCustomCalendar::DateTimeRange << "";
        QTest::newRow("year page") << RUXCustomCalendar::DateRange << "year";
        QTest::newRow("month page after it") << RUXCustomCalendar::SingleDateTime << "year, OK";
    }

    void mayBeDeletedWhileAPopupRuns()
    {
        QFETCH(RUXCustomCalendar::CalendarStyle, style);
        QFETCH(QString, steps);
        auto *field = new RUXCustomCalendar(style);
        // The deletion is the last step, so it happens inside the innermost pop-up while the click
        // that opened it has not returned. open() must therefore not touch the field after its
        // click.
        open(
            field, Last, clicks(steps) << [&] { delete field; });
        QVERIFY(!popup());
    }

    void mayBeDeletedBetweenThePickAndTheEndOfThePopup()
    {
        auto *field = new RUXCustomCalendar;
        // Both calls share one step so that the pop-up's event loop gets no turn between them.
        // Split in two, the pick would be finished before the field is deleted.
        open(field, Last, {[&] {
                 click(day(1));
                 delete field;
             }});
    }
};

ZINTRA_TEST_MAIN(CalendarFieldTest)
#include "CalendarFieldTest.moc"
