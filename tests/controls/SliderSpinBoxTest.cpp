/*
 * Tests a box that joins a slider and a spin box over one value, by sending mouse and key events
 * to the two children and reading the signals that come out. init() puts a skin in place first; a
 * test then builds a Fixture, which writes both signals into one log so that their order can be
 * compared as text. takeLog() empties that log, so an expectation covers what happened since the
 * previous call. The last tests delete the box from within its own signals, or delete its children
 * and go on using the box.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustomSliderSpinBox.h>

#include <QPointer>

#include <limits>

namespace {

using Box = RUXCustomSliderSpinBox;

/// A box whose groove has 100 pixels, with its signals in their order.
struct Fixture : QWidget
{
    // `box` is created by its member initializer, so it already exists when this body runs.
    Fixture()
    {
        box->cSetRange(0, 100);
        box->resize(204, 30);
        connect(box, &Box::sigValueChanged, this,
                [this] { log << QString::number(box->cGetValue()); });
        connect(box, &Box::sigReleaseValueChanged, this, [this] { log << "done"; });
        // Painting lays the children out. The mouse positions used below are fixed pixels within
        // them and need the final sizes.
        snapshot(box);
    }

    QString takeLog() { return std::exchange(log, {}).join(' '); }

    void type(const QString &text) const
    {
        // With the old text selected, the keys replace it. The new text stays uncommitted until
        // Return, an arrow or a loss of focus.
        box->getSpinBox()->selectAll();
        QTest::keyClicks(box->getSpinBox(), text);
    }
    void enter() const { QTest::keyPress(box->getSpinBox(), Qt::Key_Return); }
    void clickUpArrow() const { QTest::mouseClick(box->getSpinBox(), Qt::LeftButton, {}, {80, 5}); }
    void releaseSliderAt(int pixel) const
    {
        // The handle image is 4 pixels wide and 2 is half of it, so `pixel` counts along the path
        // of the handle's centre. In the range 0 to 100 one pixel is one value: pixel 50 gives 50.
        QTest::mouseRelease(box->getSlider(), Qt::LeftButton, {}, {2 + pixel, 15});
    }

    QPointer<Box> box = new Box(this);
    QStringList log;
};

} // namespace

class SliderSpinBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSkin::use(TestSkin::style("RUXCustomDrawSlider",
                                      {{"SliderThickness", "6"},
                                       {"SubPageColor", "#ff0000"},
                                       {"AddPageColor", "#000000"},
                                       {"HandleImage", TestSkin::image({4, 16}, Qt::green)}},
                                      "DarkBlack"));
    }

    void laysOutItsChildren()
    {
        Fixture fixture;
        // Of the 204 pixels the spin box takes 85 and the gap 15. That leaves 104 for the slider,
        // which is 100 of groove and 4 of handle.
        QCOMPARE(fixture.box->getSlider()->geometry(), QRect(0, 0, 104, 30));
        QCOMPARE(fixture.box->getSpinBox()->geometry(), QRect(119, 0, 85, 30));
        QCOMPARE(fixture.box->getSpinBox()->cStyleSelector(), "DarkBlack");
        fixture.box->cSetSpinBoxWidth(-5);
        QCOMPARE(fixture.box->getSpinBox()->width(), 0);
    }

    void settersMoveBothChildrenSilently()
    {
        Fixture fixture;
        Box *box = fixture.box;
        // The box and the slider keep 500 although the range ends at 100; the spin box clamps what
        // it shows.
        box->cSetValue(500);
        QCOMPARE(box->cGetValue(), 500);
        QCOMPARE(box->getSlider()->cValue(), 500);
        QCOMPARE(box->getSpinBox()->text(), "100");

        const auto dotColor = [&](int pixel) { return pixelAt(box, {2 + pixel, 15}); };
        box->cSetRange(-50, 50);
        // Reversed ends leave the spin box at the 50 it got from the range before. The slider then
        // paints neither groove nor handle here, as white is none of the skin's three colours.
        box->cSetRange(5, 1);
        QCOMPARE(box->getSpinBox()->text(), "50");
        QCOMPARE(dotColor(50), QColor(Qt::white));
        box->cSetRange(10, 20);
        // 500 lies beyond 20, so the handle is at the far end and the first pixel belongs to the
        // red part before it.
        QCOMPARE(dotColor(0), QColor(Qt::red));
        QCOMPARE(fixture.takeLog(), "");
    }

    void followsTheSlider()
    {
        Fixture fixture;
        fixture.box->cSetInc(5);
        QWidget *slider = fixture.box->getSlider();
        // The press lands on pixel 0, which is the present value, and logs nothing. The drag to
        // pixel 26 snaps to 25 in steps of 5.
        QTest::mousePress(slider, Qt::LeftButton, {}, {2, 15});
        dragTo(slider, {28, 15});
        QCOMPARE(fixture.box->getSpinBox()->text(), "25");
        fixture.releaseSliderAt(50);
        // A release that moves the value reports it both before and after "done"; a release at the
        // same place reports it once, before "done".
        QCOMPARE(fixture.takeLog(), "25 50 done 50");
        fixture.releaseSliderAt(50);
        QCOMPARE(fixture.takeLog(), "50 done");
    }

    void followsTheSpinBoxWhenItIsCommitted()
    {
        Fixture fixture;
        fixture.box->cSetInc(5);
        fixture.enter();
        fixture.type("7");
        QCOMPARE(fixture.takeLog(), "");
        // The second Return adds nothing to the log. The typed 7 is not rounded to a multiple of
        // 5, and the arrow adds 5 to it, giving 12.
        fixture.enter();
        fixture.enter();
        QCOMPARE(fixture.takeLog(), "7 done");
        QCOMPARE(fixture.box->getSlider()->cValue(), 7);
        fixture.clickUpArrow();
        QCOMPARE(fixture.takeLog(), "12 done");
    }

    void commitsAWholeNumberWithinTheRange()
    {
        constexpr qint64 kHighest = std::numeric_limits<qint64>::max();
        Fixture fixture;
        const auto commit = [&](double number) {
            fixture.box->getSpinBox()->setValue(number);
            QTest::mouseRelease(fixture.box->getSpinBox(), Qt::LeftButton);
            return fixture.box->cGetValue();
        };
        // No double is equal to either bound: kHighest - 1 becomes 2^63, one more than a qint64
        // can hold. A result clamped as a double and then converted would overflow, so these two
        // checks need the exact integer bounds.
        fixture.box->cSetRange(1 - kHighest, kHighest - 1);
        QCOMPARE(commit(1e300), kHighest - 1);
        QCOMPARE(commit(-1e300), 1 - kHighest);
        fixture.box->getSpinBox()->setDecimals(1);
        QCOMPARE(commit(-2.5), -2);
    }

    void mayBeDeletedByAReceiver_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<bool>("whenDone");
        for (const char *cause : {"slider", "enter", "arrow", "focus"}) {
            QTest::addRow("%s, changed", cause) << cause << false;
            QTest::addRow("%s, done", cause) << cause << true;
        }
    }

    void mayBeDeletedByAReceiver()
    {
        QFETCH(QString, cause);
        QFETCH(bool, whenDone);
        const QPointer<Fixture> window = new Fixture;
        const QPointer<QWidget> spinBox = window->box->getSpinBox();
        QVERIFY(showWindow(window));
        QApplication::setActiveWindow(window);
        // Without the focus, clearFocus() below would cause no focus-out event.
        spinBox->setFocus();
        // Leaves an edit uncommitted, so that Return or the loss of focus has something to report.
        window->type("7");
        // Both signals must have the same parameters, or the conditional has no common type. The
        // lambda deletes the window, and with it the box, while the box is still emitting.
        connect(window->box, whenDone ? &Box::sigReleaseValueChanged : &Box::sigValueChanged, this,
                [&] { delete window; });

        if (cause == "slider")
            window->releaseSliderAt(50);
        else if (cause == "enter")
            window->enter();
        else if (cause == "arrow")
            window->clickUpArrow();
        else
            spinBox->clearFocus();
        // The window is gone at once, but the spin box may still be inside its own event handler.
        // QTRY_VERIFY runs the event loop, which gives a postponed deletion time to happen.
        QVERIFY(!window);
        QTRY_VERIFY(!spinBox);
    }

    void outlivesItsChildren()
    {
        Fixture fixture;
        delete fixture.box->getSpinBox();
        fixture.releaseSliderAt(50);
        QCOMPARE(fixture.takeLog(), "50 done 50");

        // With both children gone the setters must still work, and the value read back can come
        // from nowhere but the box itself.
        delete fixture.box->getSlider();
        fixture.box->cSetRange(0, 9);
        fixture.box->cSetInc(2);
        fixture.box->cSetSpinBoxWidth(50);
        fixture.box->cSetValue(4);
        QCOMPARE(fixture.box->cGetValue(), 4);
    }
};

ZINTRA_TEST_MAIN(SliderSpinBoxTest)
#include "SliderSpinBoxTest.moc"
