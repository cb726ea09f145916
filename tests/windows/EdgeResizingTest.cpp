/*
 * Checks that a main window can be resized by dragging its edges, mostly with synthetic mouse
 * events at fixed global points. Each test starts with a fresh window at kStart, all edges enabled
 * and the real pointer parked outside it. A drag is a press, a move and a release, after which the
 * window's geometry or the application-wide override cursor is compared. That cursor can outlive
 * the window, so cleanup destroys the window first and then demands that nothing is left. The
 * expected numbers rely on a screen of 800 by 600.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustomMainWindow.h>
#include <Zintra/RUXCustomTitleBar.h>

using Window = RUXCustomMainWindow;

namespace {

constexpr int kAllEdges = 0xff;
// Covers x 100 to 499 and y 100 to 399, as the last pixel of a QRect is left + width - 1. The zone
// limits and expected rectangles below follow from these numbers.
constexpr QRect kStart(100, 100, 400, 300);
constexpr QPoint kLeftEdge(105, 250);
constexpr QPoint kMiddle(300, 250);

// An arrow means either no override cursor or one of that shape, so tests that need the cursor
// gone ask QApplication directly.
Qt::CursorShape overrideShape()
{
    const QCursor *cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

} // namespace

/// All positions are global.
class EdgeResizingTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> window;

    void press(QPoint at)
    {
        QTest::mousePress(window.get(), Qt::LeftButton, {}, window->mapFromGlobal(at));
    }
    // Maps at the time of the call: once the left or top edge has moved, the same global point has
    // a different local position.
    void moveTo(QPoint to) { dragTo(window.get(), window->mapFromGlobal(to)); }
    void release() { QTest::mouseRelease(window.get(), Qt::LeftButton); }
    void drag(QPoint from, QPoint to)
    {
        press(from);
        moveTo(to);
        release();
    }

private slots:
    void init()
    {
        // Outside kStart, so the real pointer does not hover over the window and disturb the
        // synthetic events.
        QCursor::setPos(700, 500);
        window = std::make_unique<Window>();
        window->cSetCentralWidget(new QWidget);
        window->cSetStrechEdges(Window::StrechEdges(kAllEdges));
        window->setGeometry(kStart);
        QVERIFY(showWindow(window.get()));
    }

    void cleanup()
    {
        window.reset();
        QVERIFY(!QApplication::overrideCursor());
    }

    void findsZones_data()
    {
        QTest::addColumn<int>("edges");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<Qt::CursorShape>("shape");
        QTest::newRow("left") << kAllEdges << QPoint(110, 250) << Qt::SizeHorCursor;
        // The left zone runs from 100 to 110, eleven pixels, but the right one from 490 to 499,
        // ten.
        QTest::newRow("past left") << kAllEdges << QPoint(111, 250) << Qt::ArrowCursor;
        QTest::newRow("right") << kAllEdges << QPoint(490, 250) << Qt::SizeHorCursor;
        QTest::newRow("past right") << kAllEdges << QPoint(489, 250) << Qt::ArrowCursor;
        QTest::newRow("top") << kAllEdges << QPoint(300, 110) << Qt::SizeVerCursor;
        QTest::newRow("bottom") << kAllEdges << QPoint(300, 390) << Qt::SizeVerCursor;
        QTest::newRow("top right") << kAllEdges << QPoint(495, 105) << Qt::SizeBDiagCursor;
        const QPoint corner(495, 395);
        QTest::newRow("bottom right") << kAllEdges << corner << Qt::SizeFDiagCursor;
        // With the bottom edge alone enabled, its zone extends into the corner. A side edge does
        // not: the same point with StrechRight alone gives an arrow.
        QTest::newRow("corner as bottom")
            << int(Window::StrechBottom) << corner << Qt::SizeVerCursor;
        QTest::newRow("never as side") << int(Window::StrechRight) << corner << Qt::ArrowCursor;
    }

    void findsZones()
    {
        QFETCH(int, edges);
        QFETCH(QPoint, point);
        QFETCH(Qt::CursorShape, shape);
        window->cSetStrechEdges(Window::StrechEdges(edges));
        press(point);
        QCOMPARE(overrideShape(), shape);
        release();
    }

    void resizes_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("geometry");
        // The pointer goes 50 left and 50 up, but a side edge takes just the horizontal part: x
        // drops from 100 to 50 and the width grows from 400 to 450.
        QTest::newRow("left") << kLeftEdge << QPoint(55, 200) << QRect(50, 100, 450, 300);
        QTest::newRow("top right")
            << QPoint(495, 105) << QPoint(515, 75) << QRect(100, 70, 420, 330);
        // The opposite corner stays put: 199 + 301 - 1 = 499, the old right edge. The size ends
        // one pixel above the minimum here, while the bottom right drag below reaches it exactly.
        QTest::newRow("top left stops above the minimum")
            << QPoint(105, 105) << QPoint(700, 500) << QRect(199, 199, 301, 201);
        QTest::newRow("bottom right stops at the minimum")
            << QPoint(495, 395) << QPoint(0, 0) << QRect(100, 100, 300, 200);
        // The right edge stays at 499 while the left one stops at 0, so the width is 500; the
        // bottom stops at 599, so the height is 500 too.
        QTest::newRow("bottom left stops at the screen")
            << QPoint(100, 399) << QPoint(-500, 5000) << QRect(0, 100, 500, 500);
        QTest::newRow("no zone") << kMiddle << QPoint(0, 0) << kStart;
    }

    void resizes()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        window->cSetMinStrechSize({300, 200});
        drag(from, to);
        QTEST(window->geometry(), "geometry");
    }

    void returnsToWhereTheDragBegan()
    {
        press(kLeftEdge);
        // Both moves belong to one press. The left edge goes to 60 and must return to exactly 100,
        // without drift from the first step.
        moveTo(kLeftEdge - QPoint(40, 0));
        moveTo(kLeftEdge);
        release();
        QCOMPARE(window->geometry(), kStart);
    }

    void skipsIgnoredWidgetsWhileTheyLive()
    {
        auto *handle = new QWidget(window.get());
        // Covers global x 100 to 119 and y 200 to 299, and so kLeftEdge. The press is sent to the
        // window itself, which therefore has to find the ignored widget by position.
        handle->setGeometry(0, 100, 20, 100);
        window->cAddStrechIgnoreWidget(handle);
        drag(kLeftEdge, {55, 250});
        QCOMPARE(window->geometry(), kStart);
        delete handle;
        drag(kLeftEdge, {55, 250});
        QCOMPARE(window->width(), 450);
    }

    void suspendsMovingOnlyForTheDrag()
    {
        RUXCustomTitleBar *bar = window->cTitleBar();
        // The drag goes 30 right and 20 up. The top edge follows to y 80 and height 320, and the
        // unchanged x shows that the bar did not move the window as well.
        QTest::mousePress(bar, Qt::LeftButton, {}, {200, 3});
        dragTo(bar, {230, -17});
        QTest::mouseRelease(bar, Qt::LeftButton);
        QCOMPARE(window->geometry(), QRect(100, 80, 400, 320));
        QVERIFY(bar->cEnableMove());

        press(kLeftEdge);
        // The second press finds moving already suspended and must not take that for the state to
        // restore, or the bar would stay fixed after the window is hidden.
        press(kLeftEdge); // the release in between was lost
        window->hide();
        QVERIFY(bar->cEnableMove());
        release();

        window->show();
        bar->cSetEnableMove(false);
        for (const QPoint from : {kMiddle, kLeftEdge}) {
            drag(from, from);
            QVERIFY(!bar->cEnableMove());
        }
    }

    void cursorFollowsThePointer()
    {
        // Moves the real pointer and retries, because the resulting events arrive through the
        // event loop.
        const auto hover = [](QPoint at, Qt::CursorShape shape) {
            QCursor::setPos(at);
            QTRY_COMPARE(overrideShape(), shape);
        };
        hover(kLeftEdge, Qt::SizeHorCursor);
        hover(kMiddle, Qt::ArrowCursor);
        hover({300, 395}, Qt::SizeVerCursor);
        hover({700, 500}, Qt::ArrowCursor);
        hover(kLeftEdge, Qt::SizeHorCursor);
        window->hide();
        QVERIFY(!QApplication::overrideCursor());
    }

    void tapOnAnEdgeLeavesNoCursorBehind()
    {
        drag(kLeftEdge, kLeftEdge); // like a finger's, without enter and leave events
        QTRY_VERIFY(!QApplication::overrideCursor());
    }

    void missedLeaveEventLeavesNoCursorBehind()
    {
        // Makes underMouse() return true although the pointer is elsewhere, as after a leave event
        // that never came.
        window->setAttribute(Qt::WA_UnderMouse);
        drag(kLeftEdge, kLeftEdge);
        QTRY_VERIFY(!QApplication::overrideCursor());
    }

    void leavesTheHostsCursorAlone()
    {
        // Override cursors form a stack, and restoring pops just the top one. The host's cursor is
        // set before the window's first drag in one pass and after it in the other; a single
        // restore must empty the stack both times.
        for (const bool hostFirst : {true, false}) {
            if (!hostFirst)
                drag(kLeftEdge, kLeftEdge);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            drag(kLeftEdge, kLeftEdge);
            drag(kMiddle, kMiddle);
            QCOMPARE(overrideShape(), Qt::WaitCursor);
            QApplication::restoreOverrideCursor();
            QVERIFY(!QApplication::overrideCursor());
        }
    }

    void maximisedWindowHasNoEdges()
    {
        drag(kLeftEdge, kLeftEdge);
        window->cShowMaximized();
        QTRY_COMPARE(window->width(), 800);
        // Would narrow the window by 98 pixels if its left edge still reacted.
        drag({2, 250}, {100, 250});
        QCOMPARE(window->width(), 800);
        QVERIFY(!QApplication::overrideCursor());
    }
};

ZINTRA_TEST_MAIN(EdgeResizingTest)
#include "EdgeResizingTest.moc"
