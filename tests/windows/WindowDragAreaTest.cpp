/*
 * Tests windowDragArea with made-up screen rectangles. The first screen is fixed at 800 by 600,
 * and each row adds a second one, a press position and the area expected.
 */
#include "support/TestSupport.h"

#include "windows/WindowGeometry.h"

/// Arrangements of screens, which a test cannot set up for real.
class WindowDragAreaTest : public QObject
{
    Q_OBJECT

private slots:
    void holdsThePress_data()
    {
        QTest::addColumn<QRect>("second");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QRect>("area");
        const QRect small(800, 0, 400, 300);
        // From the first screen's top left to the last one's bottom right is 1200 by 300, which
        // holds the press at (10, 10). In the next row the press at y = 500 lies below that, and
        // the area grows to the rectangle around both screens, 1200 by 600.
        QTest::newRow("first to last") << small << QPoint(10, 10) << QRect(0, 0, 1200, 300);
        QTest::newRow("press below that") << small << QPoint(10, 500) << QRect(0, 0, 1200, 600);
        QTest::newRow("last at the left")
            << QRect(-400, 0, 400, 300) << QPoint(10, 10) << QRect(-400, 0, 1200, 600);
        // The press at y = -50 lies in the gap between the screens, which end at -100 and begin at
        // 0. The area spans both: from -400 down 1000 pixels to 600.
        QTest::newRow("last far above")
            << QRect(0, -400, 400, 300) << QPoint(10, -50) << QRect(0, -400, 800, 1000);
    }

    void holdsThePress()
    {
        QFETCH(QRect, second);
        QFETCH(QPoint, press);
        QTEST(windowDragArea({QRect(0, 0, 800, 600), second}, press), "area");
    }
};

ZINTRA_TEST_MAIN(WindowDragAreaTest)
#include "WindowDragAreaTest.moc"
