/*
 * Drives a grid that puts host widgets into framed cells, covering its layout text, geometry,
 * navigation, marking, drags and ownership. Before each test a window is built around a 100 x 101
 * grid with three columns, and destroying the window afterwards takes the grid along. The hooked
 * grid logs its hook calls in a list that tests compare as text. Where a test sets a trigger and a
 * reaction, the reaction runs inside the hook of that name, so the grid can be changed or deleted
 * in the middle of its own event handling.
 */
#include "support/HookedGrid.h"
#include "support/TestSupport.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPointer>

using Grid = RUXCustomMultiSquare;

namespace {

// Layout text is rows;columns; and then one (top,left,bottom,right)* per cell. Here the first cell
// spans both columns of row 0, above two single cells.
const QString kWideTop = "2;2;(0,0,0,1)*(1,0,1,0)*(1,1,1,1)*";
const QString kThreeColumns = "1;3;(0,0,0,0)*(0,1,0,1)*(0,2,0,2)*";
// Relative to the clicked widget, y 10 lies in the upper part of a container, where a press can
// start a drag, and y 40 lies below that part.
const QPoint kBelowStrip(10, 40);
const QPoint kInStrip(10, 10);

/// Brings a drag over the grid, and drops it if the grid takes it.
bool dropOn(Grid *grid, QPoint position, const QString &format)
{
    QMimeData data;
    data.setData(format, "whatever");
    QDragEnterEvent enter(position, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(grid, &enter);
    // Qt delivers a drop only where the drag was accepted, so a refused enter ends the attempt
    // here.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(position, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(grid, &drop);
    return true;
}

} // namespace

class CellGridTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    QPointer<HookedGrid> grid;

private slots:
    void init()
    {
        const TestSkin::Texts cell{
            {"ObjectParameter", "30"},          {"BackgroundColor", "#0000ff"},
            {"BorderColor:AllEdge", "#000000"}, {"BackgroundColor:Pressed", "#ff0000"},
            {"BorderWidth:AllEdge", "1"},       {"BorderRadius:AllCorner", "2"}};
        TestSkin::use(
            TestSkin::style(
                "RUXCustomMultiSquare",
                {{"CeilSpace", "2"}, {"ObjectParameter", "2"}, {"BackgroundColor", "#ffff00"}})
            + "<Class Name='RUXCustomMultiSquare'>"
            + TestSkin::style("RUXCustomBackgroundWidget", cell)
            + TestSkin::style("RUXCustomBackgroundWidget",
                              {{"BackgroundColor", "#00ff00"}, {"BorderWidth:AllEdge", "0"}},
                              "DarkBlack")
            + "</Class>");
        window = std::make_unique<QWidget>();
        window->setGeometry(50, 50, 400, 300);
        grid = new HookedGrid(window.get());
        grid->resize(100, 101);
        grid->fill(kThreeColumns);
        QVERIFY(showWindow(window.get()));
    }

    void cleanup() { window.reset(); }

    void readsAndWritesTheLayoutText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("counts"); // -7 where untouched
        QTest::addColumn<QString>("written");
        QTest::newRow("merged") << kWideTop << QSize(2, 2) << kWideTop;
        QTest::newRow("empty") << "0;0;" << QSize(0, 0) << "0;0;";
        // Text without exactly three fields between semicolons yields no cells and leaves the
        // caller's counts alone.
        QTest::newRow("two fields") << "1;(0,0,0,0)*" << QSize(-7, -7) << "0;0;";
        QTest::newRow("four fields") << "1;1;(0,0,0,0)*;" << QSize(-7, -7) << "0;0;";
        // Writing ignores the counts that were read: cells are sorted by row and column, and the
        // counts come from the cells, so row 1 gives 2 and column 2 gives 3. An end of -1,-1 falls
        // back to the start, so (1,0,-1,-1) is written as (1,0,1,0).
        QTest::newRow("unsorted, counts apart")
            << "9;5;(1,0,-1,-1)*0,2,0,2" << QSize(5, 9) << "2;3;(0,2,0,2)*(1,0,1,0)*";
        // Text that is not a number reads as 0, so x gives no rows and y gives row 0. A cell with
        // three numbers is dropped.
        QTest::newRow("garbled") << "x;1;(1,2,3)*(y,1,0,1)*" << QSize(1, 0) << "1;2;(0,1,0,1)*";
        // The count is one more than the largest row, which no longer fits an int here.
        QTest::newRow("largest row")
            << "1;1;(0,0,2147483647,0)*" << QSize(1, 1) << "2147483648;1;(0,0,2147483647,0)*";
    }

    void readsAndWritesTheLayoutText()
    {
        QFETCH(QString, text);
        QSize read(-7, -7);
        const QList<Cell> cells = Grid::toCeilIndexs(text, &read.rheight(), &read.rwidth());
        QTEST(read, "counts");
        QTEST(Grid::toCeilInfos(cells), "written");
    }

    void sharesItsSizeAmongTheCells()
    {
        // Each column gets a slot of 100 / 3 = 33 pixels, and the last takes the remainder with
        // 34. The space of 2 comes off each side of a slot, so the second cell starts at 33 + 2 =
        // 35 and is 33 - 4 = 29 wide.
        QCOMPARE(grid->container(0)->geometry(), QRect(2, 2, 29, 97));
        QCOMPARE(grid->container(1)->geometry(), QRect(35, 2, 29, 97));
        QCOMPARE(grid->container(2)->geometry(), QRect(68, 2, 30, 97));
        QCOMPARE(pixelAt(grid, {33, 50}), QColor(Qt::yellow));

        grid->fill(kWideTop);
        QCOMPARE(grid->container(0)->geometry(), QRect(2, 2, 96, 46));
        QCOMPARE(grid->container(2)->geometry(), QRect(52, 52, 46, 47));

        grid->resize(1000, 100); // clipped by the window
        // Only the visible 400 pixels are shared out, not the full 1000: 400 - 4 = 396.
        QCOMPARE(grid->container(0)->geometry(), QRect(2, 2, 396, 46));
    }

    void countsOpaqueContentsAsVisible()
    {
        grid->cSetAttributeValue("CeilSpace", "0");
        grid->cSetStyleSelector(RUXCustom::DarkBlack);
        grid->fill("1;1;(0,0,0,0)*");
        // With no spacing or border the opaque widget covers the whole grid, yet the layout must
        // still follow the new size.
        grid->widgets[0]->setAutoFillBackground(true);
        grid->resize(120, 101);
        QCOMPARE(grid->container(0)->geometry(), grid->rect());
    }

    void survivesAnyNumbers()
    {
        for (const char *space : {"2", "2147483647", "-2147483648"}) {
            grid->cSetAttributeValue("CeilSpace", space);
            for (const char *counts : {"2;2;", "2147483647;2147483647;", "-1;0;"}) {
                // These cells reach the limits of int, overlap, or end before they start. Apart
                // from up and down agreeing on validity, the loop only has to get through layout,
                // navigation, painting and a click.
                grid->fill(counts
                           + QString("(-2147483648,-2147483648,2147483647,2147483647)*"
                                     "(0,0,2147483647,2147483647)*(1,1,-5,-5)*"
                                     "(2147483646,2147483646,-1,-1)*"));
                for (const Cell &cell : grid->ceilIndexs()) {
                    grid->setCurrentIndex(cell);
                    QCOMPARE(grid->moveIndex(Grid::DirectionUp).isValid(),
                             grid->moveIndex(Grid::DirectionDown).isValid());
                }
                snapshot(grid);
                grid->setCurrentIndex(grid->ceilIndexs()[1]);
                QTest::mouseClick(grid->container(1), Qt::LeftButton, {}, kInStrip);
            }
        }
    }

    void findsNeighbours_data()
    {
        QTest::addColumn<Cell>("from");
        QTest::addColumn<int>("direction");
        QTest::addColumn<Cell>("to");
        const Cell top(0, 0, 0, 1);
        QTest::newRow("next wraps") << Cell(1, 1) << int(Grid::DirectionNext) << top;
        QTest::newRow("previous wraps") << top << int(Grid::DirectionPrevious) << Cell(1, 1);
        // From the span in row 0, up wraps to row 1 at the span's left column. Coming from column
        // 1, up finds the span because it covers that column.
        QTest::newRow("up wraps") << top << int(Grid::DirectionUp) << Cell(1, 0);
        QTest::newRow("up into a span") << Cell(1, 1) << int(Grid::DirectionUp) << top;
        QTest::newRow("down") << top << int(Grid::DirectionDown) << Cell(1, 0);
        QTest::newRow("down wraps") << Cell(1, 1) << int(Grid::DirectionDown) << top;
        // Column 1 of row 0 lies inside the span but no cell starts there, so the index comes back
        // unmoved. A position beyond the grid gives an invalid cell instead.
        QTest::newRow("not a cell") << Cell(0, 1) << int(Grid::DirectionNext) << Cell(0, 1);
        QTest::newRow("outside") << Cell(2, 0) << int(Grid::DirectionNext) << Cell();
    }

    void findsNeighbours()
    {
        QFETCH(Cell, from);
        QFETCH(int, direction);
        grid->fill(kWideTop);
        grid->setCurrentIndex(from);
        QTEST(grid->moveIndex(Grid::Direction(direction)), "to");
    }

    void findsTheCellAtAPoint()
    {
        const auto at = [&](int x) { return grid->indexOf(grid->mapToGlobal({x, 50})); };
        QCOMPARE(at(31), Cell(0, 0));
        QCOMPARE(at(32), Cell());
        // While one cell is shown alone it is also found at x 5, where the first cell would
        // normally be.
        grid->doFullGeometry(grid->widgets[1]);
        QCOMPARE(at(0), Cell());
        QCOMPARE(at(5), Cell(0, 1));
        QCOMPARE(at(100), Cell());
    }

    void marksTheClickedCell()
    {
        QTest::mouseClick(grid->widgets[1], Qt::LeftButton, {}, kBelowStrip);
        QCOMPARE(grid->currentIndex(), Cell(0, 1));
        QCOMPARE(pixelAt(grid, {50, 50}), QColor(Qt::red));
        QCOMPARE(pixelAt(grid, {20, 50}), QColor(Qt::blue));

        // The double click brings no release, so one is sent to start the delayed click of the
        // checked cell. That click is the last entry in the log and the reason for waiting.
        QTest::mouseDClick(grid->widgets[1], Qt::LeftButton, {}, kBelowStrip);
        QTest::mouseRelease(grid->widgets[1], Qt::LeftButton, {}, kBelowStrip);
        emit grid->container(0)->backgroundShow();
        emit grid->container(2)->backgroundHide();
        QTRY_COMPARE(grid->calls.join(','), "click b,check b,double b,show a,hide c,click b");

        // Turning the marking off unchecks the container but keeps the current cell, which is
        // marked again when it is turned back on.
        grid->setShowBackgroundRect(false);
        QVERIFY(!grid->container(1)->isChecked());
        grid->setShowBackgroundRect(true);
        QVERIFY(grid->container(1)->isChecked());
        grid->setCurrentIndex({0, 3});
        QVERIFY(!grid->container(1)->isChecked());

        grid->cSetStyleSelector(RUXCustom::DarkBlack);
        QCOMPARE(pixelAt(grid, {50, 50}), QColor(Qt::green));
    }

    void losesNoWidget()
    {
        QWidget *a = grid->widgets[0];
        QWidget *b = grid->widgets[1];
        RUXCustomBackgroundWidget *first = grid->container(0);
        // Neither call may succeed: no cell of this layout spans columns 0 to 1, and the window
        // sits in no cell.
        QVERIFY(!grid->setCentralWidget({0, 0, 0, 1}, a));
        QVERIFY(!grid->removeCentralWidget(window.get()));

        QVERIFY(grid->setCentralWidget({0, 1}, a)); // moves it out of its cell
        // Cell (0, 0) is empty by now, and clearing it still succeeds without touching a. Moving a
        // into the second cell has displaced b, which is hidden.
        QVERIFY(grid->removeCentralWidget({0, 0}));
        QVERIFY(a->isVisible());
        QVERIFY(b->isHidden());
        QVERIFY(grid->removeCentralWidget(a));
        QVERIFY(a->isHidden());

        RUXCustomBackgroundWidget *last = grid->container(2);
        delete grid->widgets[2];
        QTest::mouseClick(last, Qt::LeftButton, {}, kBelowStrip);
        QCOMPARE(grid->calls.join(','), "click none,check none");

        // This replaces the cells but not the stored layout text, and b stays under the grid
        // although it has no cell.
        grid->setRowAndColumn(2, 1);
        QCOMPARE(grid->ceilIndexs(), (QList<Cell>{{0, 0}, {1, 0}}));
        QCOMPARE(grid->currentCeilInfo(), kThreeColumns);
        QVERIFY(first->isHidden());
        QVERIFY(grid->isAncestorOf(b));
    }

    void keepsOnlyTheContainersThatHoldWidgets()
    {
        const auto containers = [&] {
            // Deferred deletions are carried out first, or containers already given up would still
            // be counted.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return grid
                ->findChildren<RUXCustomBackgroundWidget *>(QString(), Qt::FindDirectChildrenOnly)
                .size();
        };
        const QString exhibition = TestSkin::file("pile.ini", "[RenderRect]\nsize=2\n");
        grid->trigger = "click"; // the sender of the click is emptied, and goes
        grid->reaction = [&] { grid->lay(kWideTop); };
        QTest::mouseClick(grid->widgets[1], Qt::LeftButton, {}, kBelowStrip);
        for (int round = 0; round < 20; ++round) {
            grid->lay(round % 2 == 0 ? kThreeColumns : kWideTop);
            if (round % 5 == 0) {
                grid->EnterExhibitionMode(exhibition, {});
                grid->ExitExhibitionMode();
            }
        }
        QCOMPARE(containers(), 3);

        const QVector<QPointer<QWidget>> hosts(grid->widgets.begin(), grid->widgets.end());
        grid->setRowAndColumn(1, 1);
        // With a single cell left, the widgets without one still keep their containers. Giving a
        // widget to another parent is what frees a container below.
        QCOMPARE(containers(), 3);
        grid->setCentralWidget({0, 0}, hosts[0]);
        QCOMPARE(containers(), 3);
        hosts[1]->setParent(window.get()); // the host takes one back
        QCOMPARE(containers(), 2);
        QVERIFY(!hosts.contains(nullptr));
        QVERIFY(!hosts[2]->isVisible());
    }

    void showsOneCellAtFullSize()
    {
        grid->doFullGeometry(grid->widgets[1]);
        // Without the second argument, asking for another widget changes nothing while one is at
        // full size. Passing true switches to it.
        grid->doFullGeometry(grid->widgets[0]);
        grid->resize(190, 80);
        QCOMPARE(grid->container(1)->geometry(), grid->rect());
        QVERIFY(grid->container(0)->isHidden());

        grid->doFullGeometry(grid->widgets[0], true);
        QCOMPARE(grid->container(0)->geometry(), grid->rect());
        QVERIFY(grid->container(1)->isHidden());

        grid->doFullGeometry(nullptr);
        // The size set meanwhile is taken up on return: 190 / 3 = 63, so x is 63 + 2 = 65 and the
        // width 63 - 4 = 59.
        QCOMPARE(grid->container(1)->geometry(), QRect(65, 2, 59, 76));
        QVERIFY(grid->container(1)->isVisible());
    }

    // Without a display, every drag is given up as soon as it starts.
    void asksBeforeADragAndReportsItsEnd()
    {
        grid->setCurrentIndex({0, 1});
        grid->allowsDrag = false;
        QTest::mousePress(grid->widgets[1], Qt::LeftButton, {}, kInStrip);
        grid->allowsDrag = true;
        QTest::mousePress(grid->widgets[1], Qt::LeftButton, {}, kInStrip);
        // A refused drag logs just the question. One that is given up ends as an exchange of the
        // cell with itself.
        QCOMPARE(grid->calls.join(' '),
                 "drag (0,1,0,1) drag (0,1,0,1) exchange (0,1,0,1)(0,1,0,1)");
        QVERIFY(grid->container(1)->isVisible());
        QVERIFY(grid->container(1)->isChecked());
    }

    void exchangesNothingForADragFromElsewhere()
    {
        grid->setCurrentIndex({0, 0});
        QTest::mousePress(grid->widgets[0], Qt::LeftButton, {}, kInStrip); // a drag of its own
        QVERIFY(!dropOn(grid, {50, 50}, "text/plain"));
        QVERIFY(!grid->container(0)->isChecked());

        // The source of the earlier drag must not linger: the format is accepted, but the exchange
        // names an invalid source and the first container stays in place.
        QVERIFY(dropOn(grid, {50, 50}, "*RUXCustomMultiSquarePrivateInterFormat"));
        QCOMPARE(grid->calls.last(), "exchange (-1,-1,-1,-1)(0,1,0,1)");
        QCOMPARE(grid->container(0)->x(), 2);
    }

    void letsAHookResetOrDeleteIt_data()
    {
        QTest::addColumn<QString>("hook");
        QTest::addColumn<bool>("deletes");
        for (const char *hook : {"click", "check", "double", "drag", "exchange"}) {
            QTest::addRow("%s resets", hook) << hook << false;
            QTest::addRow("%s deletes", hook) << hook << true;
        }
    }

    void letsAHookResetOrDeleteIt()
    {
        QFETCH(QString, hook);
        QFETCH(bool, deletes);
        grid->trigger = hook;
        // Refills the grid, and perhaps deletes it, while the grid is still handling the event
        // that led to the hook.
        grid->reaction = [&] {
            grid->fill(kWideTop);
            grid->setCurrentIndex({1, 1});
            if (deletes)
                delete grid;
        };
        QWidget *widget = grid->widgets[1];
        if (hook == "click" || hook == "check") {
            QTest::mouseClick(widget, Qt::LeftButton, {}, kBelowStrip);
        } else {
            grid->setCurrentIndex({0, 1});
            QTest::mouseDClick(widget, Qt::LeftButton, {}, kInStrip); // starts a drag too
        }

        QCOMPARE(grid.isNull(), deletes);
        if (grid) {
            // What the hook set must survive the rest of the handler. Index (1, 1) is the third
            // cell of the new layout, hence container 2.
            QCOMPARE(grid->currentIndex(), Cell(1, 1));
            QVERIFY(grid->container(2)->isChecked());
            QVERIFY(!widget->isVisible());
        }
    }
};

ZINTRA_TEST_MAIN(CellGridTest)
#include "CellGridTest.moc"
