/*
 * Checks a row of dots joined by bars: where it is painted, which dot a click picks, and how the
 * skin and the setters shape it. The tests measure the bounding boxes of the skin's colours in a
 * snapshot of a 100 x 20 widget. Clicks are matched against the positions of the last paint, so a
 * snapshot has to come before a click that is meant to hit.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustomDotSelector.h>

#include <limits>

class DotSelectorTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each data row as well, so a test that needs another skin sets it in
    // its own body.
    void init()
    {
        TestSkin::use(TestSkin::style("RUXCustomDotSelector", {{"NormalDotColor", "blue"},
                                                               {"NormalDotRadius", "4"},
                                                               {"SelectDotColor", "#ff0000"},
                                                               {"SelectDotRadius", "6"},
                                                               {"LintColor", "#00ff00"},
                                                               {"LineThickness", "2"}}));
    }

    void paintsTheRow_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<QRect>("ring");
        QTest::addColumn<QRect>("dots");
        QTest::addColumn<QRect>("bars");
        // The row starts at x = 2 and has 96 pixels. Five dots take 12 + 4 * 8 = 44, which leaves
        // 52, or 13 for each of four gaps. The current dot starts at 2 + 8 + 13 = 23, and its
        // outline reaches one pixel further out: 22, and 14 wide.
        QTest::newRow("gaps of 13")
            << 5 << 1 << QRect(22, 3, 14, 14) << QRect(2, 6, 96, 8) << QRect(10, 9, 80, 2);
        QTest::newRow("one dot") << 1 << 0 << QRect(1, 3, 14, 14) << QRect() << QRect();
        // Room for a current dot is kept even without one: the gap is 96 - 12 - 8 = 76, and the
        // last dot ends at 94 instead of 98.
        QTest::newRow("none current")
            << 2 << 2 << QRect() << QRect(2, 6, 92, 8) << QRect(10, 9, 76, 2);
        // At the smallest gap the row runs out of the widget: the third dot starts at 2 + 10 + 10
        // = 22, and the last visible bar ends at 96.
        QTest::newRow("gaps of 2, past the edge")
            << std::numeric_limits<int>::max() << 2 << QRect(21, 3, 14, 14) << QRect(2, 6, 98, 8)
            << QRect(10, 9, 86, 2);
        QTest::newRow("no dots") << -1 << 0 << QRect() << QRect() << QRect();
    }

    void paintsTheRow()
    {
        QFETCH(int, count);
        QFETCH(int, current);
        RUXCustomDotSelector selector;
        selector.setFixedSize(100, 20);
        selector.cSetDotNumber(count);
        selector.cSetCurrentDot(current);

        const QImage image = snapshot(&selector);
        const QRect ring = inkBoundsOf(image, Qt::red);
        QTEST(ring, "ring");
        QTEST(inkBoundsOf(image, Qt::blue), "dots");
        QTEST(boundsOf(image, Qt::green), "bars");
        if (ring.isValid())
            QCOMPARE(image.pixelColor(ring.center()), QColor(Qt::white));
    }

    void clickOnADotMakesItCurrent()
    {
        RUXCustomDotSelector selector;
        selector.setFixedSize(100, 20);
        selector.cSetDotNumber(5);
        QTest::mouseClick(&selector, Qt::LeftButton, {}, {48, 10});
        QCOMPARE(selector.cCurrentDot(), 0); // nothing has been painted yet

        const auto currentAfterClick = [&](int x, int y) {
            snapshot(&selector);
            QTest::mouseClick(&selector, Qt::LeftButton, {}, {x, y});
            return selector.cCurrentDot();
        };
        // With dot 0 current, the third dot's square starts at (48, 6). Its corner counts as a
        // hit, one pixel to the left or above does not.
        QCOMPARE(currentAfterClick(47, 10), 0);
        QCOMPARE(currentAfterClick(48, 5), 0);
        QCOMPARE(currentAfterClick(48, 6), 2);
        QCOMPARE(currentAfterClick(23, 10), 1); // the dots have moved with the ring

        selector.cSetDotNumber(0);
        // The first dot was painted here before the row became empty.
        QCOMPARE(currentAfterClick(5, 10), 1);
    }

    void takesItsLookFromCode()
    {
        TestSkin::use("");
        RUXCustomDotSelector selector;
        QCOMPARE(selector.sizeHint(), QSize(0, 0));
        selector.cSetDotNumber(3);
        selector.setFixedSize(100, 20);
        QCOMPARE(pixelAt(&selector, {25, 10}), QColor(Qt::white));

        selector.cSetDotRadius(3, 5);
        selector.cSetDotColor("cyan", "magenta");
        selector.cSetLintColor("yellow");
        selector.cSetLineThickness(4);
        QCOMPARE(selector.sizeHint(), QSize(10 + 4 + (10 + 12) * 2, 12));
        const QImage image = snapshot(&selector);
        QCOMPARE(inkBoundsOf(image, Qt::magenta).height(), 12);
        QCOMPARE(inkBoundsOf(image, Qt::cyan).height(), 6);
        QCOMPARE(boundsOf(image, Qt::yellow).height(), 4);
    }

    void survivesAbsurdValues()
    {
        using Limits = std::numeric_limits<int>;
        RUXCustomDotSelector selector;
        selector.setFixedSize(100, 20);
        selector.cSetDotNumber(Limits::max());
        selector.cSetDotColor("no colour", "#12");
        for (const int length : {Limits::min(), Limits::max()}) {
            selector.cSetDotRadius(length, length);
            selector.cSetLineThickness(length);
            // A doubled radius that wrapped around to a negative size would make the hint invalid.
            QVERIFY(selector.sizeHint().isValid());
            snapshot(&selector);
        }
    }
};

ZINTRA_TEST_MAIN(DotSelectorTest)
#include "DotSelectorTest.moc"
