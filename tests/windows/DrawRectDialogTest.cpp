/*
 * Tests a transparent dialog that shows a rectangle, given in virtual units, over an area of the
 * screen and lets the pointer move, resize or redraw it. Before each test a fresh parent and
 * dialog are set up with known ranges. Zoom and viewport position decide how units map to pixels,
 * so most expectations follow from that mapping. Pointer tests place the real cursor as well as
 * sending events, because the dialog looks at the cursor itself.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustomDrawRectDialog.h>

#include <QPointer>

#include <limits>

using Dialog = RUXCustomDrawRectDialog;

class DrawRectDialogTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> parent;
    QPointer<Dialog> dialog;

    QRect virtualRect() const
    {
        int x = 0, y = 0, width = 0, height = 0;
        dialog->cGetVirtualRect(x, y, width, height);
        return {x, y, width, height};
    }

    /// The rectangle as painted, relative to the show area.
    QRect edges() const { return boundsOf(snapshot(dialog), Qt::red).translated(-4, -4); }

    /// Moves the pointer, and has the dialog look at it without waiting for the poll.
    void pointAt(QPoint position)
    {
        QCursor::setPos(dialog->mapToGlobal(position));
        float x = 0, y = 0;
        dialog->cGetViewportPos(x, y);
        dialog->cSetViewportPos(x, y);
    }

    void drag(QPoint from, QPoint to)
    {
        pointAt(from);
        QTest::mousePress(dialog, Qt::LeftButton, {}, from);
        // No move event is sent, so the release alone has to bring the rectangle to the final
        // position.
        QCursor::setPos(dialog->mapToGlobal(to));
        QTest::mouseRelease(dialog, Qt::LeftButton, {}, to);
    }

private slots:
    // Two units to the pixel: the rectangle covers (50, 50) to (149, 99) of a 400 x 300 area.
    void init()
    {
        TestSkin::use(TestSkin::style("CDrawRectWidget", {{"BorderColor:AllEdge", "#ff0000"}}),
                      {{"RUXCustom_DrawRect_Color", "#0000ff"}});
        // Keeps the pointer off the dialog, or handles could show where the last test left it.
        QCursor::setPos(0, 0);
        parent = std::make_unique<QWidget>();
        dialog = new Dialog(parent.get());
        dialog->cSetVirtualMaxRange(1000, 0, 800, 600);
        dialog->cSetVirtualMinRange(20, 40);
        dialog->cSetVirtualRect(1100, 100, 200, 100);
        dialog->cSetShowArea({100, 100, 400, 300});
        QVERIFY(showWindow(dialog));
    }

    void cleanup() { parent.reset(); }

    void paintsOnlyTheEdges()
    {
        // The dialog extends 4 pixels beyond the show area on each side.
        QCOMPARE(dialog->geometry(), QRect(96, 96, 408, 308));
        QCOMPARE(edges(), QRect(50, 50, 100, 50));
        QCOMPARE(dialog->grab().toImage().pixelColor(100, 80).alpha(), 0);

        // A zoom below 1 counts as 1, so x stays as it was, while y doubles from 50 to 100.
        dialog->cSetZoomInRatio(0.5, 2);
        QCOMPARE(edges(), QRect(50, 100, 100, 100));
        dialog->cSetDrawRectColor(Qt::green);
        QCOMPARE(boundsOf(snapshot(dialog), Qt::green), QRect(54, 104, 100, 100));
    }

    void showsThePartThatTheHostNames()
    {
        dialog->cSetVirtualRect(1300, 200, 100, 100);
        dialog->cSetZoomInRatio(2, 2);
        // The position names the centre of the view as a fraction of the range. At zoom 2 the view
        // covers 400 x 300 units, so it starts at 1000 + 0.5 * 800 - 200 = 1200 and 0.5 * 600 -
        // 150 = 150, which puts the rectangle at (100, 50).
        dialog->cSetViewportPos(0.5, 0.5);
        // 1.5 lies outside 0 to 1, so the whole call is ignored, including the valid 0.
        dialog->cSetViewportPos(1.5, 0);
        QCOMPARE(edges(), QRect(100, 50, 100, 100));

        QSignalSpy wheel(dialog, &Dialog::cSigWheelEvent);
        QWheelEvent turn({30, 30}, {126, 126}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&turn); // or Qt would not pass it on to the parents
        // QApplication::sendEvent() would clear the spontaneous mark, so notify() is called
        // directly.
        qApp->notify(dialog->childAt(30, 30), &turn);
        QCOMPARE(wheel.size(), 1);
        QCOMPARE(wheel[0], (QVariantList{QPoint(126, 126), -120}));
        // The wheel is reported to the host and does not move the view by itself.
        QCOMPARE(edges(), QRect(100, 50, 100, 100));

        // Settings made while hidden must show afterwards. At zoom 4 the view is 200 units wide
        // and starts at 1000 + 400 - 100 = 1300, so the rectangle begins at 0 with two pixels to
        // the unit.
        dialog->hide();
        dialog->cSetZoomInRatio(4, 2);
        dialog->cSetViewportPos(0.5, 0.25);
        QVERIFY(showWindow(dialog));
        QCOMPARE(edges(), QRect(0, 200, 200, 100));
    }

    void reportsTheWheelsMainAxis_data()
    {
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<int>("delta");
        QTest::newRow("mostly horizontal") << QPoint(120, 30) << 120;
        QTest::newRow("mostly vertical") << QPoint(-30, -120) << -120;
        QTest::newRow("larger by magnitude") << QPoint(-120, 30) << -120;
        QTest::newRow("a tie is vertical") << QPoint(60, -60) << -60;
        QTest::newRow("horizontal alone") << QPoint(-240, 0) << -240;
        // INT_MIN is larger in magnitude than INT_MAX by one, a value that an int cannot hold once
        // negated.
        QTest::newRow("lowest number") << QPoint(INT_MIN, INT_MAX) << INT_MIN;
    }

    void reportsTheWheelsMainAxis()
    {
        QFETCH(QPoint, angle);
        QSignalSpy wheel(dialog, &Dialog::cSigWheelEvent);
        QWheelEvent turn({30, 30}, {126, 126}, {}, angle, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(dialog, &turn);
        QCOMPARE(wheel.size(), 1);
        QTEST(wheel[0][1].toInt(), "delta");
    }

    void showsHandlesOverALargeRectangle()
    {
        const auto handles = [&] { return boundsOf(snapshot(dialog), Qt::blue); };
        QCOMPARE(handles(), QRect());
        QCursor::setPos(dialog->mapToGlobal({60, 60}));
        // In dialog coordinates the rectangle covers (54, 54) to (153, 103), and the handles reach
        // 4 pixels further. No event is sent, so the test waits for the poll to notice the
        // pointer.
        QTRY_COMPARE(handles(), QRect(QPoint(50, 50), QPoint(157, 107)));
        // 62 units are 31 pixels, too narrow for handles.
        dialog->cSetVirtualRect(1100, 100, 62, 100);
        QCOMPARE(handles(), QRect());
    }

    void dragsWhatThePointerHolds_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<Qt::CursorShape>("shape");
        QTest::addColumn<QRect>("result");
        const auto row = [](const char *name, QPoint from, QPoint offset, Qt::CursorShape shape,
                            QRect result) {
            QTest::newRow(name) << from << offset << shape << result;
        };
        // Offsets are in pixels and count double in units: (10, -5) moves the rectangle by (20,
        // -10).
        row("move", {55, 55}, {10, -5}, Qt::SizeAllCursor, {1120, 90, 200, 100});
        // The furthest left edge is 1000 + 800 - 200 = 1600.
        row("move to the limits", {90, 70}, {300, -69}, Qt::SizeAllCursor, {1600, 0, 200, 100});
        row("left", {46, 70}, {-10, 9}, Qt::SizeHorCursor, {1080, 100, 220, 100});
        row("right to the minimum", {154, 70}, {-150, 0}, Qt::SizeHorCursor, {1100, 100, 20, 100});
        // The opposite edge stays put: the bottom is at 200, so the minimum height of 40 stops the
        // top at 160.
        row("top to the minimum", {90, 54}, {0, 100}, Qt::SizeVerCursor, {1100, 160, 200, 40});
        row("bottom right", {146, 96}, {10, 20}, Qt::SizeFDiagCursor, {1100, 100, 220, 140});
        row("bottom left", {50, 104}, {10, 20}, Qt::SizeBDiagCursor, {1120, 100, 180, 140});
        row("beside it", {155, 70}, {10, 10}, Qt::ArrowCursor, {1100, 100, 200, 100});
    }

    void dragsWhatThePointerHolds()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, offset);
        QFETCH(Qt::CursorShape, shape);
        QSignalSpy changes(dialog, &Dialog::cSigDrawRectChange);
        drag(from, from + offset);
        QTEST(virtualRect(), "result");
        QCOMPARE(dialog->cursor().shape(), shape);
        QCOMPARE(parent->cursor().shape(), shape);
        QCOMPARE(changes.isEmpty(), shape == Qt::ArrowCursor);
    }

    void drawsOneRectangleInAnyDirection()
    {
        dialog->cSetZoomInRatio(2, 2);
        dialog->cSetViewportPos(0.5, 0.5);
        dialog->cSetDrawingMode(true);
        drag({300, 200}, {250, 120});
        // The view maps one unit to the pixel from (1200, 150), so x 250 to 300 becomes 1450 to
        // 1500. Both ends count, hence a width of 51.
        QCOMPARE(virtualRect(), QRect(1450, 270, 51, 81));
        QVERIFY(!dialog->cDrawingMode());
        QVERIFY(!dialog->cIsMousePressed());
    }

    void letsTheHostDeleteItInASignal()
    {
        connect(dialog, &Dialog::cSigDrawRectChange, this, [&] { delete dialog; });
        drag({90, 70}, {95, 75});
        QVERIFY(!dialog);

        // The first dialog is gone, so a new one is built, with a new parent replacing the old.
        init();
        connect(dialog, &Dialog::cSigDrawRectChange, this, [&] { delete dialog; });
        pointAt({90, 70});
        QVERIFY(dialog->cDoMousePress(QCursor::pos()));
        QTRY_VERIFY(!dialog); // by the poll

        init();
        connect(dialog, &Dialog::cSigWheelEvent, this, [&] { delete dialog; });
        QVERIFY(turnWheel(dialog, 120));

        init();
        connect(dialog, &Dialog::rejected, this, [&] { delete dialog; });
        dialog->reject();
        QVERIFY(!dialog);
    }

    void survivesAnyZoomAndRange()
    {
        using Float = std::numeric_limits<float>;
        // Nothing is compared inside the loops: painting and drawing just have to get through
        // infinite or undefined zooms and empty, huge or negative ranges.
        for (const float zoom : {1.0F, 1e9F, Float::infinity(), Float::quiet_NaN()}) {
            for (const int size : {0, 1, INT_MAX, INT_MIN}) {
                dialog->cSetVirtualMaxRange(INT_MIN, INT_MAX, size, size);
                dialog->cSetVirtualMinRange(INT_MAX, INT_MIN);
                dialog->cSetZoomInRatio(zoom, zoom);
                dialog->cSetViewportPos(1, 1);
                dialog->cSetVirtualRect(INT_MAX, INT_MIN, INT_MIN, INT_MAX);
                snapshot(dialog);
                dialog->cSetDrawingMode(true);
                drag({20, 20}, {90, 90});
                snapshot(dialog);
            }
        }
        dialog->cSetShowArea({});
        // Without a show area the rectangle is kept as given, although its width is below the
        // minimum set last.
        dialog->cSetVirtualRect(3, 4, 5, 6);
        QCOMPARE(virtualRect(), QRect(3, 4, 5, 6));
    }
};

ZINTRA_TEST_MAIN(DrawRectDialogTest)
#include "DrawRectDialogTest.moc"
