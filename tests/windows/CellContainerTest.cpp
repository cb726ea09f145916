/*
 * Checks how a frame around one hosted widget paints, places its content and reports mouse input.
 * A skin is installed before each test, and every test builds its own container and calls
 * InitData() on it. Results are read from grabbed pixels, the child's geometry and recorded
 * signals. What a click does depends on whether the container is checked and, for its timing, on
 * whether it holds a widget.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustomBackgroundWidget.h>

#include <QElapsedTimer>

using Container = RUXCustomBackgroundWidget;

class CellContainerTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSkin::use(
            TestSkin::style("RUXCustomBackgroundWidget", {{"ObjectParameter", "2"},
                                                          {"BackgroundColor", "#ffffff"},
                                                          {"BackgroundColor:Pressed", "#ffff00"},
                                                          {"BorderWidth:AllEdge", "3"},
                                                          {"FontSize", "14"},
                                                          {"FontColor", "#ff0000"}}));
    }

    void framesOneWidgetAtATime()
    {
        Container container;
        // Until InitData() runs, the container paints in the pressed colour. Repeating the call
        // must still leave the plain one.
        QCOMPARE(pixelAt(&container, {1, 1}), QColor(Qt::yellow));
        container.InitData();
        container.InitData();
        QCOMPARE(pixelAt(&container, {1, 1}), QColor(Qt::white));

        auto *first = new QWidget;
        auto *second = new RUXCustomWidget;
        container.setMainCentralWidget(first);
        container.setMainCentralWidget(second);
        container.resize(200, 100);
        QVERIFY(showWindow(&container));
        // The replaced widget is hidden but stays a child of the container. The new one fills the
        // space inside the 3 pixel border: 200 - 2 * 3 = 194 by 100 - 2 * 3 = 94.
        QVERIFY(first->isHidden());
        QCOMPARE(first->parentWidget(), &container);
        QCOMPARE(second->geometry(), QRect(3, 3, 194, 94));
        QCOMPARE(second->cBorderRadius(), 8);
    }

    void showsItsPlaceholderWhileEmpty()
    {
        Container container;
        container.InitData();
        container.resize(200, 160);
        container.setBackgroundInfo(TestSkin::image({40, 20}, Qt::blue), "HHH");
        container.setMainCentralWidget(new QWidget);
        QCOMPARE(boundsOf(snapshot(&container), Qt::blue), QRect());

        delete container.mainCentralWidget();
        const QImage empty = snapshot(&container);
        QCOMPARE(boundsOf(empty, Qt::blue), QRect(79, 57, 40, 20));
        QVERIFY(QRect(80, 85, 40, 18).contains(inkBoundsOf(empty, Qt::red)));

        // Without a picture the text is left out too, although it is still passed.
        container.setBackgroundInfo({}, "HHH");
        QCOMPARE(inkBoundsOf(snapshot(&container), Qt::red), QRect());
    }

    void delaysTheClickOnlyWhenCheckedAndFilled()
    {
        Container container;
        container.InitData();
        QSignalSpy clicks(&container, &Container::singleClicked);
        QSignalSpy doubleClicks(&container, &Container::afterMouseDoubleClick);
        const QPoint position(40, 40);

        // Checked but empty, then filled but unchecked: both clicks must be reported at once, as
        // nothing here waits. The right click adds none.
        container.setChecked(true);
        QTest::mouseClick(&container, Qt::LeftButton, {}, position);
        container.setMainCentralWidget(new QWidget);
        container.setChecked(false);
        QTest::mouseClick(&container, Qt::LeftButton, {}, position);
        QTest::mouseClick(&container, Qt::RightButton, {}, position);
        QCOMPARE(clicks.size(), 2);
        QCOMPARE(clicks[0][0].toPoint(), container.mapToGlobal(position));

        clicks.clear();
        container.setChecked(true);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(&container, Qt::LeftButton, {}, position);
        QVERIFY(clicks.wait(30000));
        QVERIFY(clock.elapsed() > QApplication::doubleClickInterval());

        // The double click has to cancel the held click, so the wait outlasts the interval by 400
        // ms to show that none follows.
        QTest::mouseClick(&container, Qt::LeftButton, {}, position);
        QTest::mouseDClick(&container, Qt::LeftButton, {}, position); // sends no release
        QCOMPARE(doubleClicks.size(), 1);
        QVERIFY(!clicks.wait(QApplication::doubleClickInterval() + 400));
    }

    void startsADragFromTheTopOfACheckedContainer()
    {
        Container container;
        container.InitData();
        QSignalSpy drags(&container, &Container::startDragFrame);
        // Each of the first three clicks misses one condition: being checked, a y of at most 26,
        // the left button.
        QTest::mouseClick(&container, Qt::LeftButton, {}, {5, 26});
        container.setChecked(true);
        QTest::mouseClick(&container, Qt::LeftButton, {}, {5, 27});
        QTest::mouseClick(&container, Qt::RightButton, {}, {5, 26});
        QCOMPARE(drags.size(), 0);
        QTest::mouseClick(&container, Qt::LeftButton, {}, {5, 26});
        QCOMPARE(drags.size(), 1);
    }
};

ZINTRA_TEST_MAIN(CellContainerTest)
#include "CellContainerTest.moc"
