/*
 * Drags cells between and within HookedGrid objects by moving the desktop's pointer, then checks
 * the recorded calls, the cells' places and the current index. The drags go through dragFirstCell,
 * which arms a callback, presses, and lets the callback move, run the test's own step and release.
 * init() builds a fresh grid inside a window for each test, and cleanup() destroys that window.
 * Tests that act during the drop do so through the grid's trigger and reaction, which must be set
 * before the drag starts.
 */
#include "support/Desktop.h"
#include "support/HookedGrid.h"
#include "support/TestSupport.h"

#include <QPointer>

class CellDragTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    // Owned by its parent `window`. Some tests delete the grid in mid-drag or at the drop, and the
    // guarded pointer then turns null instead of dangling.
    QPointer<HookedGrid> grid;

    /// Drags the first cell of `source` over the last of `target`, runs `finish` there, and lets
    /// go.
    void dragFirstCell(HookedGrid *source, HookedGrid *target, const std::function<void()> &finish)
    {
        // Three cells share a width of 300, so a cell is 100 wide: x 50 lies in the first and x
        // 250 in the last.
        const QPoint from = source->mapToGlobal({50, 10});
        const QPoint to = target->mapToGlobal({250, 50});
        const QPointer<QWidget> dragged = source->container(0);
        const QPointer<RUXCustomBackgroundWidget> over = target->container(2);
        bool followed = false;
        bool done = false;
        // Armed before the press, so that the condition is already watched when the drag begins.
        // The hidden cell is the sign that it has begun.
        when([&] { return dragged->isHidden(); },
             [&] {
                 // Both stops, at x 240 and 250 of the target, lie in its last cell, so the drag
                 // also gets a move within the cell.
                 Desktop::moveTo(to - QPoint(10, 0));
                 Desktop::moveTo(to);
                 // Kept in a flag and verified after the drag: a QVERIFY that failed here would
                 // leave the lambda before the release, with the button still down.
                 followed = QTest::qWaitFor([&] { return over && over->isChecked(); }, 30000);
                 finish();
                 Desktop::release();
                 done = true;
             });
        Desktop::moveTo(from);
        Desktop::press();
        // Longer than the 30 seconds that the callback itself may spend waiting.
        QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
        QVERIFY(followed);
    }

    void dragFirstCell(const std::function<void()> &finish) { dragFirstCell(grid, grid, finish); }

    /// A grid of three cells, shown; a window of its own unless it has a parent.
    static HookedGrid *showGrid(const QRect &geometry, QWidget *parent = nullptr)
    {
        auto *shown = new HookedGrid(parent);
        shown->setGeometry(geometry);
        shown->fill("1;3;(0,0,0,0)*(0,1,0,1)*(0,2,0,2)*");
        shown->setCurrentIndex({0, 0});
        // Only a warning, because QVERIFY returns without a value and cannot be used in a function
        // that returns a pointer.
        if (!showWindow(shown->window()) || !QTest::qWaitForWindowActive(shown->window(), 30000))
            qWarning("The grid did not show");
        return shown;
    }

private slots:
    void init()
    {
        TestSkin::use({});
        window = std::make_unique<QWidget>();
        window->setGeometry(200, 200, 300, 100);
        grid = showGrid(window->rect(), window.get());
    }

    void cleanup() { window.reset(); }

    void exchangesTwoCells()
    {
        dragFirstCell([] {});
        QTRY_COMPARE(grid->calls.join(' '), "drag (0,0,0,0) exchange (0,0,0,0)(0,2,0,2)");
        // Containers keep their numbers and trade places: number 0 goes from x 0 to 200 and number
        // 2 from 200 to 0. The current index follows the dragged cell.
        QCOMPARE(grid->container(0)->x(), 200);
        QCOMPARE(grid->container(2)->x(), 0);
        QCOMPARE(grid->currentIndex(), Cell(0, 2));
        QVERIFY(grid->container(0)->isVisible() && grid->container(0)->isChecked());
    }

    void givesUpOnEscape()
    {
        dragFirstCell([] { Desktop::key("Escape"); });
        // Entry 0 is the "drag" call. A cancelled drag is reported as an exchange of the cell with
        // itself, and value(1) is merely empty until that entry arrives.
        QTRY_COMPARE(grid->calls.value(1), "exchange (0,0,0,0)(0,0,0,0)");
        QCOMPARE(grid->container(0)->x(), 0);
        QCOMPARE(grid->currentIndex(), Cell(0, 0));
        QVERIFY(grid->container(0)->isVisible() && grid->container(0)->isChecked());
    }

    void leavesCellsAloneThatWereSetAtTheDrop()
    {
        grid->trigger = "exchange";
        // Sets the same cells anew from inside the hook. The drop must then not carry out its
        // exchange on them, so container 0 stays at x 0 instead of going to 200.
        grid->reaction = [&] { grid->fill(grid->currentCeilInfo()); };
        dragFirstCell([] {});
        QTRY_VERIFY(!grid->reaction);
        QCOMPARE(grid->container(0)->x(), 0);
    }

    void mayBeDeletedAtTheDrop()
    {
        grid->trigger = "exchange";
        grid->reaction = [&] { delete grid; };
        dragFirstCell([] {});
        QTRY_VERIFY(!grid);
    }

    void takesADropAsAWindow_data()
    {
        QTest::addColumn<bool>("fromAnother");
        QTest::addColumn<bool>("deletes");
        QTest::addColumn<QString>("calls");
        const QString own = "drag (0,0,0,0) exchange (0,0,0,0)(0,2,0,2)";
        // The target does not know a foreign cell, so the source is given as -1 four times, and no
        // "drag" is noted, as that drag began in another grid.
        const QString other = "exchange (-1,-1,-1,-1)(0,2,0,2)";
        QTest::newRow("its own cell") << false << false << own;
        QTest::newRow("its own cell, deleted at the drop") << false << true << own;
        QTest::newRow("another grid's cell") << true << false << other;
        QTest::newRow("another grid's cell, deleted at the drop") << true << true << other;
    }

    void takesADropAsAWindow()
    {
        QFETCH(bool, fromAnother);
        QFETCH(bool, deletes);
        QPointer<HookedGrid> target = showGrid({200, 400, 300, 100});
        QString calls;
        target->trigger = "exchange";
        target->reaction = [&] {
            // Copied before the deletion, which takes the target's own list with it.
            calls = target->calls.join(' ');
            if (deletes)
                delete target;
        };
        dragFirstCell(fromAnother ? grid.data() : target.data(), target, [] {});
        QTRY_VERIFY(!calls.isEmpty());
        QTEST(calls, "calls");
        QCOMPARE(target.isNull(), deletes);
        if (target) {
            QCOMPARE(target->calls.join(' '), calls); // once
            QCOMPARE(target->container(0)->x(), fromAnother ? 0 : 200);
            QTRY_VERIFY(target->container(0)->isVisible());
            delete target;
        }
        QTRY_VERIFY(grid->container(0)->isVisible());
    }

    void mayBeDeletedDuringTheDrag()
    {
        // The release then comes at the middle of the window, where the grid used to be. The drag
        // must still take its override cursor away.
        dragFirstCell([&] {
            delete grid;
            Desktop::moveTo(window->geometry().center());
        });
        QTRY_VERIFY(!QApplication::overrideCursor());
    }
};

ZINTRA_TEST_MAIN(CellDragTest)
#include "CellDragTest.moc"
