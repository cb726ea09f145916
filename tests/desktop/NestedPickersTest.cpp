/*
 * Picks a date through a calendar's nested year, month and day pop-ups with desktop clicks. The
 * clicks are queued before the first pop-up opens, and one is made when the pop-up on top shows
 * the expected selection. At the end the date must be set, and no pop-up or mouse grab may remain.
 */
#include "datetime/PickerUser.h"
#include "support/Desktop.h"

#include <QWindow>

using namespace PickerUser;

namespace {

void clickWithPointer(const QWidget *widget)
{
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    Desktop::start(QString("mousemove %1 %2 click 1").arg(centre.x()).arg(centre.y()));
}

/// A button to click once the topmost pop-up has that selection marked.
struct Click
{
    QString selected;
    QString button;
};

// Handles the first click and arms itself again for the rest, so a click is not awaited before the
// previous one was sent. The lambdas hold copies, since they run after this call has returned.
void clickInTurn(QList<Click> clicks)
{
    if (clicks.isEmpty())
        return;
    const Click next = clicks.takeFirst();
    when(
        [next] {
            // A press sent while the last click's button is still down would make no event.
            return popup() && popup()->windowHandle()->isExposed() && !QApplication::mouseButtons()
                   && textsOn(kSelected) == next.selected;
        },
        [next, clicks] {
            clickWithPointer(button(next.button));
            clickInTurn(clicks);
        });
}

} // namespace

class NestedPickersTest : public QObject
{
    Q_OBJECT

private slots:
    void picksYearMonthAndDayWithThePointer()
    {
        useSkin();
        RUXCustomCalendar field;
        field.move(200, 100);
        field.cSetDate("2024-03-31");
        QVERIFY(showWindow(&field));
        QVERIFY(QTest::qWaitForWindowActive(&field, 30000));

        // From 31 March 2024, the year and then the month are chosen. June has only 30 days, so
        // the day pop-up comes back with 30 marked, not 31.
        clickInTurn({{"31", "year"},
                     {"2024", "2031"},
                     {"2031", "OK"},
                     {"MAR", "JUN"},
                     {"JUN", "OK"},
                     {"30", "day 17"}});
        clickWithPointer(buttons(&field).first());
        QTRY_COMPARE_WITH_TIMEOUT(field.cGetDate(), QDate(2031, 6, 17), 60000);
        QVERIFY(!popup());
        QVERIFY(!QWidget::mouseGrabber());
    }
};

ZINTRA_TEST_MAIN(NestedPickersTest)
#include "NestedPickersTest.moc"
