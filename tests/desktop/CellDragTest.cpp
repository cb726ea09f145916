#include "support/Desktop.h"
#include "support/HookedGrid.h"
#include "support/TestSupport.h"

#include <QPointer>

class CellDragTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    QPointer<HookedGrid> grid;

    /// Drags the first cell over the last, runs `finish` there, and lets go.
    void dragFirstCell(const std::function<void()> &finish)
    {
        const QPoint from = grid->mapToGlobal({50, 10});
        const QPoint to = grid->mapToGlobal({250, 50});
        const QPointer<QWidget> dragged = grid->container(0);
        bool followed = false;
        bool done = false;
        when([&] { return dragged->isHidden(); },
             [&] {
                 Desktop::moveTo(to - QPoint(10, 0));
                 Desktop::moveTo(to);
                 followed = QTest::qWaitFor([&] { return grid->container(2)->isChecked(); }, 30000);
                 finish();
                 Desktop::release();
                 done = true;
             });
        Desktop::moveTo(from);
        Desktop::press();
        QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
        QVERIFY(followed);
    }

private slots:
    void init()
    {
        TestSkin::use({});
        window = std::make_unique<QWidget>();
        window->setGeometry(200, 200, 300, 100);
        grid = new HookedGrid(window.get());
        grid->resize(window->size());
        grid->fill("1;3;(0,0,0,0)*(0,1,0,1)*(0,2,0,2)*");
        grid->setCurrentIndex({0, 0});
        QVERIFY(showWindow(window.get()));
        QVERIFY(QTest::qWaitForWindowActive(window.get(), 30000));
    }

    void cleanup() { window.reset(); }

    void exchangesTwoCells()
    {
        dragFirstCell([] {});
        QTRY_COMPARE(grid->calls.join(' '), "drag (0,0,0,0) exchange (0,0,0,0)(0,2,0,2)");
        QCOMPARE(grid->container(0)->x(), 200);
        QCOMPARE(grid->container(2)->x(), 0);
        QCOMPARE(grid->currentIndex(), Cell(0, 2));
        QVERIFY(grid->container(0)->isVisible() && grid->container(0)->isChecked());
    }

    void givesUpOnEscape()
    {
        dragFirstCell([] { Desktop::key("Escape"); });
        QTRY_COMPARE(grid->calls.value(1), "exchange (0,0,0,0)(0,0,0,0)");
        QCOMPARE(grid->container(0)->x(), 0);
        QCOMPARE(grid->currentIndex(), Cell(0, 0));
        QVERIFY(grid->container(0)->isVisible() && grid->container(0)->isChecked());
    }

    void leavesCellsAloneThatWereSetAtTheDrop()
    {
        grid->trigger = "exchange";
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

    void mayBeDeletedDuringTheDrag()
    {
        dragFirstCell([&] {
            delete grid;
            Desktop::moveTo(window->geometry().center());
        });
        QTRY_VERIFY(!QApplication::overrideCursor());
    }
};

ZINTRA_TEST_MAIN(CellDragTest)
#include "CellDragTest.moc"
