/*
 * Checks sliders that paint themselves and work with 64-bit values: the way from a mouse position
 * to a value and back, dragging, the variants with two handles or a dot, and deletion by a
 * receiver. layOut() gives a slider a groove of 1000 pixels, so positions in the tests are
 * thousandths of it. press() and release() turn them into mouse events, handlePosition() reads
 * them back from the painted handle, and Log records the order of the signals. The extreme ranges
 * are there because differences between such values do not fit into a qint64.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustomDrawSlider.h>

#include <QPointer>
#include <QTranslator>

#include <limits>

namespace {

using Stages = QList<qint64>;

constexpr qint64 kLowest = std::numeric_limits<qint64>::min();
constexpr qint64 kHighest = std::numeric_limits<qint64>::max();

/// Gives the slider a groove of 1000 pixels, and the paint that tells it so.
void layOut(RUXCustomDrawSlider &slider)
{
    slider.cSetShowToolTip(false);
    slider.resize(1004, 20);
    snapshot(&slider);
}

QPoint at(int thousandths)
{
    // The groove starts at x = 2, half the width of the handle image, and y = 10 is the middle of
    // the 20 pixel height.
    return {2 + thousandths, 10};
}

void press(QWidget *slider, int thousandths)
{
    QTest::mousePress(slider, Qt::LeftButton, {}, at(thousandths));
}

void release(QWidget *slider, int thousandths)
{
    QTest::mouseRelease(slider, Qt::LeftButton, {}, at(thousandths));
}

/// Where the handle of that colour points, in thousandths of the groove.
int handlePosition(QWidget *slider, const QColor &color = Qt::green)
{
    // Adds half of the 4 pixel handle to get from its left edge to its middle, and then takes off
    // the start of the groove. Pass blue for a handle that is pressed or current.
    return boundsOf(snapshot(slider), color).left() + 2 - at(0).x();
}

/// The slider's signals in their order.
class Log : public QObject
{
public:
    explicit Log(RUXCustomDrawSlider *slider)
    {
        connect(slider, &RUXCustomDrawSlider::valueChanged, this,
                [this](qint64 value) { m_entries << QString::number(value); });
        connect(slider, &RUXCustomDrawSlider::sliderRelease, this,
                [this] { m_entries << "release"; });
    }

    // Empties the log as well, so the next call returns just what has happened since, such as "20
    // release".
    QString take() { return std::exchange(m_entries, {}).join(' '); }

private:
    QStringList m_entries;
};

} // namespace

class PaintedSlidersTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Different colours for the normal and the pressed handle let a snapshot tell which one is
        // being held.
        TestSkin::use(TestSkin::style(
            "RUXCustomDrawSlider", {{"SliderThickness", "4"},
                                    {"SubPageColor", "#ff0000"},
                                    {"AddPageColor", "#000000"},
                                    {"HandleImage", TestSkin::image({4, 16}, Qt::green)},
                                    {"HandleImage:Pressed", TestSkin::image({4, 16}, Qt::blue)}}));
    }

    void turnsPositionsIntoValues_data()
    {
        QTest::addColumn<qint64>("min");
        QTest::addColumn<qint64>("max");
        QTest::addColumn<qint64>("step");
        QTest::addColumn<Stages>("stages");
        QTest::addColumn<int>("position");
        QTest::addColumn<qint64>("value");
        const auto row = [](const char *name, qint64 min, qint64 max, qint64 step,
                            const Stages &stages, int position, qint64 value) {
            QTest::newRow(name) << min << max << step << stages << position << value;
        };
        // 250 of 1000 in a range of 10 is 2.5, which becomes 3: -10 + 3 = -7.
        row("a half goes up", -10, 0, 1, {0}, 250, -7);
        // Steps count from the minimum: 15 lies halfway between 10 and 20 and goes down, giving 3
        // + 10 = 13. The 16 of the next row goes up to 20.
        row("half a step goes down", 3, 103, 10, {0}, 150, 13);
        row("more goes up", 3, 103, 10, {0}, 160, 23);
        // 0.145 * 100 comes out slightly below 14.5 in floating point, hence 14 and not 15. Exact
        // arithmetic at this place would change the results of this row and the next two.
        row("a double just below a half goes down", 0, 100, 1, {0}, 145, 14);
        row("so it does at each such pixel", 0, 100, 1, {0}, 575, 57);
        // 14.5 falls just short again and gives 14, which is 3.5 steps of 4 and goes down to 12.
        // Rounded to 15 first, it would have become 16.
        row("and then the step is snapped", 0, 50, 4, {0}, 290, 12);
        // The nearest step would be 110, so the result is cut to the maximum, although 106 is no
        // multiple of 10.
        row("a step stops at the maximum", 0, 106, 10, {0}, 1000, 106);
        // A step below 1 counts as 1.
        row("a step below 1", 0, 100, -5, {0}, 250, 25);
        row("empty range", 7, 7, 1, {0}, 500, 7);
        row("reversed range", kHighest, kLowest, 1, {0}, 500, kLowest);
        // Three stages share the groove equally: the first third covers 0 to 10, the second 10 to
        // 50, the last 50 to 100. At 250 the first is three quarters through, 7.5, which rounds to
        // 8; at 700 a tenth of the last is done, 55.
        row("first stage", 0, 100, 1, {0, 10, 50}, 250, 8);
        row("second stage", 0, 100, 1, {0, 10, 50}, 500, 30);
        row("last stage", 0, 100, 1, {0, 10, 50}, 700, 55);
        row("end of the last stage", 0, 100, 1, {0, 10, 50}, 1000, 100);
        // The stages are used in the order given. With four of them, 375 is the middle of the
        // second, which runs backwards from 80 to 20, hence 50.
        row("unsorted stages", 0, 100, 1, {0, 80, 20, 50}, 375, 50);
        row("widest range, start", kLowest, kHighest, 1, {0}, 0, kLowest);
        // A thousandth of the range is 18446744073709552 after rounding, counted from the lowest
        // value. No double can hold the sum exactly, so the addition has to be done in integers.
        row("widest range, exact", kLowest, kHighest, 1, {0}, 1, -9204925292781066256);
        row("widest range, end", kLowest, kHighest, 1, {0}, 1000, kHighest);
        row("widest range, past the end", kLowest, kHighest, 1, {0, 1, 2}, 1000, kHighest);
        // Seven tenths of the range are about 1.4 such steps, which gives one: the lowest value
        // plus the highest is -1.
        row("widest step", kLowest, kHighest, kHighest, {0}, 700, -1);
        row("extreme stages", kLowest, kHighest, 1, {kHighest, kLowest}, 125, -4611686018427387905);

        // There are more stages than pixels. Equal shares would put the middle at stage 750; the
        // expected 500 is what one pixel for each stage gives.
        Stages many;
        while (many.size() < 1500)
            many << many.size();
        row("too many stages", 0, 5000, 1, many, 500, 500);
    }

    void turnsPositionsIntoValues()
    {
        QFETCH(qint64, min);
        QFETCH(qint64, max);
        QFETCH(qint64, step);
        QFETCH(Stages, stages);
        QFETCH(int, position);
        RUXCustomDrawSlider slider;
        slider.cSetRange(min, max);
        slider.cSetSignleStep(step);
        slider.cSetEnableMultiStage(true, stages);
        // Comes last, as the mouse position can be converted only after a paint has fixed the
        // groove.
        layOut(slider);
        // A release without a press is enough to set the value.
        release(&slider, position);
        QTEST(slider.cValue(), "value");
    }

    void turnsValuesIntoPositions()
    {
        // The groove ends at 2 + 1000 = 1002, and a handle 4 wide that ends there starts at 998.
        constexpr int kRightEnd = 998; // the handle stays on the groove
        RUXCustomDrawSlider slider;
        layOut(slider);
        const auto positionOf = [&](qint64 value) {
            slider.cSetValue(value);
            return handlePosition(&slider);
        };
        QCOMPARE(positionOf(kLowest), 0);
        QCOMPARE(positionOf(kHighest), kRightEnd);
        // The value itself is not cut to the range, only the painted handle is.
        QCOMPARE(slider.cValue(), kHighest);

        slider.cSetRange(0, 50000);
        QCOMPARE(positionOf(5000), 100);
        slider.cSetRange(0, 50001);
        // One more than 50000 in the range switches the stages on by itself: 5000 moves from a
        // tenth of the groove to the end of the first third.
        QCOMPARE(positionOf(5000), 333);
        slider.cSetRange(1000, 11000);
        // Stages count from the minimum: 3500 is 2500 above 1000, half of the first 5000, and so
        // half of the first third.
        QCOMPARE(positionOf(3500), 167); // the stages stay on

        slider.cSetRange(kLowest, kHighest);
        // The earlier stages are tiny against this range, so 0 lies in the middle of the last
        // third: 667 + 167, rounded to 833.
        QCOMPARE(positionOf(0), 833);
        slider.cSetEnableMultiStage(false);
        QCOMPARE(positionOf(0), 500);
        slider.cSetRange(5, 1);
        QCOMPARE(positionOf(0), kRightEnd);
    }

    void followsTheMouseAndThenSettles()
    {
        RUXCustomDrawSlider slider;
        slider.cSetSignleStep(10);
        layOut(slider);
        Log log(&slider);

        press(&slider, 0);
        dragTo(&slider, at(230));
        dragTo(&slider, at(240));
        // While held, the handle follows the mouse pixel by pixel, although the value moves in
        // steps of 10. On release it goes to the place of its value, 200.
        QCOMPARE(handlePosition(&slider, Qt::blue), 240);
        release(&slider, 240);
        // Both moves round to 20, so the change is reported once.
        QCOMPARE(log.take(), "20 release");
        QCOMPARE(handlePosition(&slider), 200);

        press(&slider, 500); // off the handle
        dragTo(&slider, at(600));
        QCOMPARE(log.take(), "");
        release(&slider, 700);
        // A release off the handle sets the value too, but a drag from there does nothing. The
        // release is reported before the new value, so a receiver of sliderRelease() still finds
        // the old one.
        QCOMPARE(log.take(), "release 70");
    }

    void processDotIgnoresTheMouse()
    {
        RUXCustomProcessSlider slider;
        slider.cInitValue(20, 60);
        layOut(slider);
        QCOMPARE(slider.cHandleValue(), 60);
        // The dot sits at 200, where this press lands. The drag must not take it along, and the
        // release moves the handle instead.
        press(&slider, 200);
        dragTo(&slider, at(400));
        release(&slider, 500);
        QCOMPARE(slider.cHandleValue(), 50);
        QCOMPARE(slider.cDotValue(), 20);

        slider.cSetShowDot(false);
        // The filled part runs from the dot's value at x = 202 to the left edge of the handle at
        // 500, which makes 298 pixels. The thickness of 4 is centred in the height of 20.
        QCOMPARE(boundsOf(snapshot(&slider), Qt::red), QRect(at(200).x(), 8, 298, 4));
    }

    void twoHandlesMayPassEachOther()
    {
        RUXCustomTwoHandleSlider slider;
        slider.cInitValue(20, 60);
        layOut(slider);
        Log log(&slider);

        press(&slider, 400);
        release(&slider, 400);
        // Unlike the slider with one handle, this one ignores a release that did not start on a
        // handle.
        QCOMPARE(log.take(), "");

        press(&slider, 600);
        dragTo(&slider, at(500));
        release(&slider, 100);
        QCOMPARE(log.take(), "50 release 10");
        // The handle dragged from 60 to 10 has passed the one at 20. Little and large go by the
        // values, not by the handles, so they swap.
        QCOMPARE(slider.cLittleValue(), 10);
        QCOMPARE(slider.cLargeValue(), 20);
        QCOMPARE(handlePosition(&slider, Qt::blue), 100); // it stays the current one

        slider.cSetLittleValue(5);
        slider.cSetLargeValue(30);
        // The current handle is now the little one, so the step changes 5 to 6, while cValue()
        // still gives the large value. Changes made from code send no signals.
        slider.cIncreaseCurrentHandle();
        QCOMPARE(slider.cLittleValue(), 6);
        QCOMPARE(slider.cValue(), 30);
        QCOMPARE(log.take(), "");

        // Both handles lie on the same spot. Whichever is taken, the other has to stay at 50.
        slider.cInitValue(50, 50);
        layOut(slider);
        press(&slider, 500);
        release(&slider, 700);
        slider.cDecreaseCurrentHandle();
        QCOMPARE(slider.cValue(), 69);
        QCOMPARE(slider.cLittleValue(), 50);
    }

    void stepsStopAtTheEnds()
    {
        RUXCustomTwoHandleSlider slider;
        slider.cSetRange(kLowest, kHighest);
        slider.cSetSignleStep(kHighest);
        slider.cSetValue(5);
        // 5 plus the highest value would overflow, and so would -5 minus it below; both must stop
        // at the end of the range.
        slider.cIncreaseCurrentHandle();
        QCOMPARE(slider.cValue(), kHighest);
        slider.cSetValue(-5);
        slider.cDecreaseCurrentHandle();
        QCOMPARE(slider.cValue(), kLowest);
        slider.cSetRange(9, 3);
        slider.cIncreaseCurrentHandle();
        // In a reversed range a step ends at the first bound given, whereas a release in the row
        // "reversed range" ends at the second.
        QCOMPARE(slider.cValue(), 9);
    }

    void dotSliderTranslatesItsTexts()
    {
        struct : QTranslator
        {
            // A QTranslator that has loaded no file counts as empty, so this one has to say
            // otherwise.
            bool isEmpty() const override { return false; }
            QString translate(const char *context, const char *text, const char *,
                              int) const override
            {
                // Answers for one context only. Texts looked up under another name would stay
                // without the mark and fail the last comparison.
                return qstrcmp(context, "RUXCustomDrawSlider") == 0 ? QString(text) + '!'
                                                                    : QString();
            }
        } translator;

        RUXCustomDotSlider slider;
        slider.resize(300, 60);
        // These texts look just like what the translator will make of the slider's own ones, so
        // the picture serves as the expected result.
        slider.cSetShowTextTip(true, {"Low!", "Middle!", "High!"}, RUXCustomDrawSlider::TextBelow);
        const QImage translated = snapshot(&slider);
        sendLanguageChange();
        // A language change replaces the texts given from code by the slider's own, still without
        // the mark.
        QVERIFY(snapshot(&slider) != translated);

        QApplication::installTranslator(&translator);
        sendLanguageChange();
        QCOMPARE(snapshot(&slider), translated);
    }

    void mayBeDeletedByAReceiver_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<bool>("drag");
        QTest::addColumn<bool>("atRelease");
        // Both handles take a turn, and for each the receiver deletes the slider at one of three
        // points: a change during the drag, the release signal, or the change that follows the
        // release.
        for (const int handle : {200, 600}) {
            QTest::addRow("dragged from %d", handle) << handle << true << false;
            QTest::addRow("released from %d", handle) << handle << false << true;
            QTest::addRow("changed by the release from %d", handle) << handle << false << false;
        }
    }

    void mayBeDeletedByAReceiver()
    {
        QFETCH(int, handle);
        QFETCH(bool, drag);
        QFETCH(bool, atRelease);
        QWidget parent;
        const QPointer<RUXCustomTwoHandleSlider> slider = new RUXCustomTwoHandleSlider(&parent);
        slider->cInitValue(20, 60);
        layOut(*slider);
        if (atRelease)
            connect(slider, &RUXCustomDrawSlider::sliderRelease, this, [&] { delete slider; });
        else
            connect(slider, &RUXCustomDrawSlider::valueChanged, this, [&] { delete slider; });

        press(slider, handle);
        // Built by hand instead of with QTest, so that the event can be looked at after the slider
        // is gone. Moving to 400 changes the value from either handle.
        QMouseEvent event(drag ? QEvent::MouseMove : QEvent::MouseButtonRelease, at(400),
                          Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(slider, &event);
        QVERIFY(!slider);
        // The event outlives the slider, and its accepted state keeps it from being passed on to
        // the parent.
        QVERIFY(event.isAccepted());
    }
};

ZINTRA_TEST_MAIN(PaintedSlidersTest)
#include "PaintedSlidersTest.moc"
