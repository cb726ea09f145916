/*
 * Checks the month calendar that a date field opens, and the year and month pages that open on top
 * of it. A test sets a date and bounds on a field, opens it and walks through steps, reading the
 * topmost pop-up's texts and colours while it still runs. The helpers below read an open page, so
 * they give sensible results only when a page, not the calendar, is topmost.
 */
#include "datetime/PickerUser.h"

#include <limits>

using namespace PickerUser;

namespace {

QString pageTitle()
{
    // A page shows one label, its title. On the calendar the same call would return the weekday
    // names.
    return textsOf(visible<RUXCustomLabel>(popup()));
}

/// The years or months of the open page: its buttons without "<<", ">>" and "OK".
QList<RUXCustomPushButton *> pageButtons()
{
    // In reading order the two arrows come first and "OK" last, so a page of 20 years has 23
    // buttons and the middle 20 are kept.
    return buttons().mid(2, buttons().size() - 3);
}

/// The buttons' texts of a page: the years from `first` to `last`, `blanks` empty ones on the side
/// of the end of the date range.
QStringList yearPage(qint64 first, qint64 last, int blanks)
{
    QStringList texts;
    // The counter is 64 bits wide because one row ends at the largest int, and an int would
    // overflow on the step past it.
    for (qint64 year = first; year <= last; ++year)
        texts.append(QString::number(year));
    for (int blank = 0; blank < blanks; ++blank) {
        // Years before the first possible one are missing at the front of the page, those after
        // the last possible one at its back.
        if (first < 0)
            texts.prepend(QString());
        else
            texts.append(QString());
    }
    return texts;
}

bool isOutlined(QWidget *button)
{
    // Looks at the middle of the top edge, where an outline runs. textsOn() samples further in, at
    // (2, 2), so outline and fill are told apart.
    return pixelAt(button, {button->width() / 2, 0}) == kMarked;
}

} // namespace

class MonthCalendarTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { useSkin(); }

    void laysOutSixWeeksFromSunday_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("firstEight");
        QTest::addColumn<QString>("last");
        // September 2024 begins on a Sunday, yet a whole week of August comes first. Those 7 days
        // and September's 30 fill 37 of the 42 cells, so the last cell is October 5.
        QTest::newRow("from a Sunday") << "2024-09-15"
                                       << "25 26 27 28 29 30 31 1"
                                       << "5";
        QTest::newRow("from a Monday") << "2024-04-15"
                                       << "31 1 2 3 4 5 6 7"
                                       << "11";
        QTest::newRow("from a Saturday") << "2024-06-15"
                                         << "26 27 28 29 30 31 1 2"
                                         << "6";
    }

    void laysOutSixWeeksFromSunday()
    {
        QFETCH(QString, shown);
        RUXCustomCalendar field;
        field.cSetDate(shown);
        open(&field, Last, {[] {
            QCOMPARE(textsOf(visible<RUXCustomLabel>(popup())), "日 一 二 三 四 五 六");
            // QTEST finds the current data row by itself, which is why it also works inside a
            // step.
            QTEST(textsOf(cells().mid(0, 8)), "firstEight");
            QTEST(cells().last()->text(), "last");
        }});
    }

    void opensOnTodayAndOutlinesItIfItCanBePicked()
    {
        const QDate today = QDate::currentDate();
        RUXCustomCalendar field;
        bool outlined = false;
        // Only records what it saw. The verdict waits until it is known that the date did not
        // change while the pop-up was open.
        const auto look = [&] { outlined = isOutlined(day(today.day())); };

        open(&field, Last, {look, [&] { click(day(today.day())); }});
        if (QDate::currentDate() != today)
            QSKIP("Midnight has passed");
        QVERIFY(outlined);
        QCOMPARE(field.cGetDate(), today);

        // The field still holds today, but with yesterday as the maximum today cannot be picked
        // and loses its outline.
        field.cSetDateSelectRange({}, today.addDays(-1));
        open(&field, Last, {look});
        QVERIFY(!outlined);
    }

    void ignoresClicksOnOtherMonthsAndOutsideTheBounds()
    {
        RUXCustomCalendar field;
        field.cSetDate("2024-03-15");
        const auto unmoved = [] { QCOMPARE(selection(), "2024Year MAR 15"); };
        // The outer cells of March 2024 are February 25 and April 6. An accepted click would also
        // close the pop-up, and open() would then fail because steps remain.
        open(&field, Last,
             {[] { click(cells().first()); }, [] { click(cells().last()); }, unmoved});
        field.cSetDateSelectRange({2024, 3, 10}, {2024, 3, 20});
        // 9 and 21 are one day outside the bounds; 20 is the maximum itself and can be picked.
        open(&field, Last, {"day 9", "day 21", unmoved, "day 20"});
        QCOMPARE(field.cGetDate(), QDate(2024, 3, 20));
    }

    void movesTheSelection_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("selected");
        const auto row = [](const char *name, const QString &from, const QString &minimum,
                            const QString &maximum, const QString &steps, const QString &selected) {
            QTest::newRow(name) << from << minimum << maximum << steps << selected;
        };
        // January 31, 2023 becomes January 31, 2024, and then February 29, the last day of the
        // shorter month.
        row("forward", "2023-01-31", "", "", ">>, >", "2024Year FEB 29");
        row("back", "2024-01-15", "", "", "<<, <", "2022Year DEC 15");
        row("forward stops at the maximum", "2024-03-15", "", "2024-04-02", ">", "2024Year APR 2");
        // One month back would land exactly on the minimum, February 15, and is refused all the
        // same. Going forward differs: the row above stops at the maximum instead of staying put.
        row("back is refused at the minimum", "2024-03-15", "2024-02-15", "", "<, <<",
            "2024Year MAR 15");
        // April 2020 is still before the minimum, so the step goes straight to June 10, 2024.
        row("forward from far before the minimum", "2020-03-15", "2024-06-10", "", ">",
            "2024Year JUN 10");
        // 2024 is on the page 2021-2040, so "<<" is needed to reach 2010. Confirming the year
        // opens the month page, which takes its own "OK".
        row("a year, then a month", "2024-03-15", "", "", "year, <<, 2010, OK, JUL, OK",
            "2010Year JUL 15");
        // The year counts as soon as its page is confirmed; dismissing the month page that follows
        // does not undo it. February 29 becomes 28 in 2023.
        row("a year without a month", "2024-02-29", "", "", "year, 2023, OK, outside",
            "2023Year FEB 28");
        row("a shorter month", "2023-01-31", "", "", "month, FEB, OK", "2023Year FEB 28");
        row("a month of the next year", "2020-05-10", "", "", "month, >>, MAR, OK",
            "2021Year MAR 10");
        row("a month past the maximum", "2024-03-15", "", "2024-04-02", "month, AUG, OK",
            "2024Year APR 2");
        row("a dismissed page", "2024-03-15", "", "", "month, AUG, outside", "2024Year MAR 15");
        // The page before year 1 ends with an empty button where 0 would be. Clicking it selects
        // nothing, so year 1 is what gets confirmed.
        row("there is no year 0", "0001-01-01", "", "", "year, <<, blank, OK, OK", "1Year JAN 1");
        // The month before January of year 1 is December of year -1. Opening and confirming both
        // pages must not alter such a year.
        row("before year 1", "0001-01-01", "", "", "<, year, OK, OK", "-1Year DEC 1");
        row("after year 9999", "9999-12-31", "", "", ">, year, OK, OK", "10000Year JAN 31");
    }

    void movesTheSelection()
    {
        QFETCH(QString, from);
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QString, steps);
        RUXCustomCalendar field;
        // An empty cell parses to a null date, which as a bound means no limit on that side.
        field.cSetDate(date(from));
        field.cSetDateSelectRange(date(minimum), date(maximum));
        // The check is appended as a step because selection() reads the open calendar.
        open(
            &field, Last, clicks(steps) << [] { QTEST(selection(), "selected"); });
    }

    void theWheelStepsByMonthsWithinTheBounds()
    {
        RUXCustomCalendar field;
        field.cSetDate("2024-01-31");
        field.cSetDateSelectRange({2023, 12, 10}, {});
        open(&field, Last, {[] {
            // A notch is 120, so half a notch moves nothing.
            roll(day(1), -60);
            QCOMPARE(selection(), "2024Year JAN 31");
            // Two notches lead from January 31 over February 29 to March 29: the day lost in
            // February does not come back.
            roll(day(1), -240);
            QCOMPARE(selection(), "2024Year MAR 29");
            // Five notches would reach October 2023. Unlike the "<" button, the wheel stops at the
            // minimum.
            roll(day(1), 600);
            QCOMPARE(selection(), "2023Year DEC 10");
        }});
    }

    void marksTheRangeWhileItsEndIsPicked()
    {
        RUXCustomCalendar field(RUXCustomCalendar::DateTimeRange);
        field.cSetStartDateTime("2024-03-10");
        field.cSetEndDateTime("2024-03-12");
        const auto marks = [](const QString &ends, const QString &between) {
            // Captures by copy, since the returned step runs after the arguments of marks() are
            // gone.
            return [=] {
                QCOMPARE(textsOn(kSelected), ends);
                QCOMPARE(textsOn(kIncluded), between);
            };
        };
        // With a time to choose, a click on a day leaves the pop-up open, so the marks can be
        // checked again after day 14. The dismissal then restores 10 to 12 for the next line,
        // where picking the start marks no range.
        open(&field, Last, {marks("10 12", "11"), "day 14", marks("10 14", "11 12 13")});
        open(&field, Start, {marks("10", ""), "day 8", marks("8", "")});
    }

    void theYearPageCoversTheCalendarAndShowsTheBounds()
    {
        RUXCustomCalendar field;
        field.cSetDate("2020-06-01");
        // Each outer year has a single day inside the bounds, 2018 its last and 2022 its first,
        // and that is enough for the year to be offered.
        field.cSetDateSelectRange({2018, 12, 31}, {2022, 1, 1});
        QRect calendar;
        open(&field, Last,
             {[&] { calendar = popup()->geometry(); }, "year",
              [&] {
                  QCOMPARE(popup()->geometry(), calendar);
                  QCOMPARE(pageTitle(), "2001-2020");
                  QCOMPARE(textsInRange(pageButtons()), "2018 2019 2020");
                  QCOMPARE(textsOn(kSelected), "2020");
                  QVERIFY(!button("<<")->isEnabled());

                  act("2019");
                  QCOMPARE(textsOn(kSelected), "2019");
                  // The outline stays on the year the page opened with while the selection moves
                  // to 2019.
                  QVERIFY(isOutlined(button("2020")));

                  act(">>");
                  QCOMPARE(pageTitle(), "2021-2040");
                  QCOMPARE(textsInRange(pageButtons()), "2021 2022");
                  QVERIFY(button("<<")->isEnabled());
                  QVERIFY(!button(">>")->isEnabled());
              }});
    }

    void theYearPageReachesTheEndsOfTheDateRange_data()
    {
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("years");
        QTest::addColumn<QString>("titleBefore");
        QTest::addColumn<QString>("titleAfter");
        constexpr int first = std::numeric_limits<int>::min();
        constexpr int last = std::numeric_limits<int>::max();
        // Pages hold 20 years, but only 9 of them exist here, from -2147483648 to -2147483640, so
        // 11 buttons in front are empty. There is no earlier page, hence the unchanged title after
        // "<<".
        QTest::newRow("the first year")
            << QDate(first, 1, 1) << "-2147483648--2147483640" << yearPage(first, first + 8, 11)
            << "-2147483648--2147483640"
            << "-2147483639--2147483620";
        // The last page has 7 years and 13 empty buttons behind them, and ">>" leaves it where it
        // is.
        QTest::newRow("the last year") << QDate(last, 12, 31) << "2147483641-2147483647"
                                       << yearPage(last - 6, last, 13) << "2147483621-2147483640"
                                       << "2147483641-2147483647";
        QTest::newRow("before the year 1") // there is no year 0
            << QDate(-1, 12, 31) << "-19--1" << yearPage(-19, -1, 0) + QStringList{""} << "-39--20"
            << "1-20";
    }

    void theYearPageReachesTheEndsOfTheDateRange()
    {
        QFETCH(QDate, shown);
        QFETCH(QStringList, years);
        const QString year = QString::number(shown.year());
        RUXCustomCalendar field;
        field.cSetDate(shown);
        const auto opened = [&] {
            QTEST(pageTitle(), "title");
            QStringList texts;
            for (const RUXCustomPushButton *each : pageButtons())
                texts.append(each->text());
            // Compared as a list, so the number and place of the empty buttons count as well.
            QCOMPARE(texts, years);
            QCOMPARE(textsOn(kSelected), year);
            act("blank"); // a year that no date holds
            QTEST(pageTitle(), "title");
            QCOMPARE(textsOn(kSelected), year);
        };
        open(&field, Last, {"year", opened, "<<", [] { QTEST(pageTitle(), "titleBefore"); }});
        open(&field, Last, {"year", ">>", [] { QTEST(pageTitle(), "titleAfter"); }});
    }

    void theMonthPageShowsTheBounds()
    {
        RUXCustomCalendar field;
        field.cSetDate("2020-11-10");
        // October 2020 and February 2021 are only partly inside the bounds, and both are still
        // offered.
        field.cSetDateSelectRange({2020, 10, 15}, {2021, 2, 1});
        open(&field, Last, {"month", [] {
                                QCOMPARE(textsInRange(pageButtons()), "OCT NOV DEC");
                                QCOMPARE(textsOn(kSelected), "NOV");
                                QVERIFY(!button("<<")->isEnabled());

                                act(">>");
                                QCOMPARE(pageTitle(), "2021");
                                QCOMPARE(textsInRange(pageButtons()), "JAN FEB");
                                QVERIFY(!button(">>")->isEnabled());
                            }});
    }
};

ZINTRA_TEST_MAIN(MonthCalendarTest)
#include "MonthCalendarTest.moc"
