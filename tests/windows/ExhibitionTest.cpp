/*
 * Checks the full-screen mode of a grid, in which an ini file places cells, labels, colour areas
 * and images by fractions of the grid's size. Tests write a layout through exhibit, then look at
 * child geometry, label texts or a painted snapshot. The expected pixels assume that the
 * full-screen grid is 800 by 600. The grid is held by a QPointer, because one test lets it delete
 * itself while its own context menu is still being handled.
 */
#include "support/HookedGrid.h"
#include "support/TestSupport.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>

namespace {

// On 800 by 600, the first cell becomes 200, 300, 100, 150 and the first label 400, 450, 200, 75.
// Keys that are left out count as zero, such as the y of the second cell. The raw string keeps the
// backslashes that QSettings uses in array keys.
const QByteArray kTwoCells = R"(
[RenderRect]
size=2
1\x=0.25
1\y=0.5
1\width=0.125
1\height=0.25
2\x=0.5
2\width=0.5
2\height=0.5
[Text]
size=2
1\x=0.5
1\y=0.75
1\width=0.25
1\height=0.125
1\text=温度 %1
2\text=fixed
)";

class FragileGrid : public HookedGrid
{
public:
    using HookedGrid::HookedGrid;

    // Can destroy the grid before the call returns, so whoever called it must not touch the grid
    // afterwards.
    void ExitExhibitionMode() override
    {
        HookedGrid::ExitExhibitionMode();
        if (diesOnExit)
            delete this;
    }

    bool diesOnExit = false;
};

} // namespace

class ExhibitionTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    QPointer<FragileGrid> grid;

    void exhibit(const QByteArray &layout)
    {
        // Gives each layout a file name of its own. The file's folder is passed along as well,
        // since the background test names its images without a path.
        static int count = 0;
        const QString path = TestSkin::file(QString("layout%1.ini").arg(++count), layout);
        grid->EnterExhibitionMode(path, QFileInfo(path).path());
    }

    void openContextMenu()
    {
        // Sent directly, so this returns only when the handler does; while a menu is open, it
        // blocks.
        QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, {5, 5});
        QApplication::sendEvent(grid, &event);
    }

private slots:
    void init()
    {
        TestSkin::use({});
        window = std::make_unique<QWidget>();
        grid = new FragileGrid(window.get());
        grid->fill("2;1;(0,0,0,0)*(1,0,1,0)*");
        QVERIFY(showWindow(window.get()));
    }

    void cleanup() { window.reset(); }

    void placesCellsAndLabels()
    {
        exhibit(kTwoCells);
        QVERIFY(grid->isWindow() && grid->isFullScreen());
        QCOMPARE(grid->ceilIndexs(), (QList<Cell>{{0, 0}, {0, 1}}));
        // Entering the mode leaves the widget hidden until it is assigned to a cell.
        QVERIFY(!grid->widgets[0]->isVisible());
        grid->setCentralWidget({0, 0}, grid->widgets[0]);
        QVERIFY(grid->widgets[0]->isVisible());
        QCOMPARE(grid->container(0)->geometry(), QRect(200, 300, 100, 150));

        const QList<QLabel *> labels = grid->findChildren<QLabel *>();
        QCOMPARE(labels.size(), 2);
        QCOMPARE(labels[0]->geometry(), QRect(400, 450, 200, 75));
        QCOMPARE(labels[0]->text(), "温度 %1");
        // Indexes count from 1, as in the file. 0, 3 and INT_MIN match neither label and must be
        // ignored, and 2 has no placeholder to fill.
        for (const int index : {1, 2, 0, 3, INT_MIN})
            grid->SetExhibitionLabelValue(index, "20");
        // The second value must replace the first, so the label has to keep its original text: "温度
        // 20" no longer contains a %1.
        grid->SetExhibitionLabelValue(1, "21");
        QCOMPARE(labels[0]->text(), "温度 21");
        QCOMPARE(labels[1]->text(), "fixed");

        // The fractions are applied again: 0.25 of 400 is 100, 0.5 of 200 is 100, and 0.125 and
        // 0.25 both give 50.
        grid->resize(400, 200);
        QCOMPARE(grid->container(0)->geometry(), QRect(100, 100, 50, 50));

        grid->setCurrentIndex({0, 0});
        QTest::mousePress(grid->container(0), Qt::LeftButton, {}, {5, 5});
        QVERIFY(grid->calls.isEmpty()); // no drag
    }

    void reusesItsLabels()
    {
        exhibit(kTwoCells);
        const QList<QLabel *> labels = grid->findChildren<QLabel *>();
        grid->ExitExhibitionMode();
        QVERIFY(!grid->isWindow() && grid->isVisible());
        QVERIFY(labels[0]->isHidden());

        // Cell and label both cover the whole grid, so childAt shows which one is on top. One
        // label is needed now, so the second old one stays hidden instead of being deleted.
        exhibit("[RenderRect]\nsize=1\n1\\width=1\n1\\height=1\n"
                "[Text]\nsize=1\n1\\width=1\n1\\height=1\n1\\text=again");
        QCOMPARE(grid->findChildren<QLabel *>().size(), 2);
        QCOMPARE(labels[0]->text(), "again");
        QCOMPARE(grid->childAt(5, 5), labels[0]); // above the cell, as the first time
        QVERIFY(labels[1]->isHidden());
    }

    void paintsBackgroundColoursAndImages()
    {
        const auto image = [](QSize size, const QColor &color) {
            return QFileInfo(TestSkin::image(size, color)).fileName().toUtf8();
        };
        // The leading newline ends the background line put in front. The missing first image must
        // not keep the second from being painted, at half of 800 and 600 and in its own size of 30
        // by 20.
        const QByteArray rest = "\n[RenderRect]\nsize=0\n"
                                "[ColorRect]\nsize=1\n1\\x=0.5\n1\\width=0.25\n1\\height=0.5\n"
                                "1\\color=red\n"
                                "[Image]\nsize=2\n1\\file=missing.png\n2\\x=0.5\n2\\y=0.5\n2\\file="
                                + image({30, 20}, Qt::green);
        exhibit("[Common]\nbackground=" + image({2, 2}, Qt::blue) + rest);
        const QImage picture = snapshot(grid);
        QCOMPARE(boundsOf(picture, Qt::blue), grid->rect());
        QCOMPARE(boundsOf(picture, Qt::red), QRect(400, 0, 200, 300));
        QCOMPARE(boundsOf(picture, Qt::green), QRect(400, 300, 30, 20));

        grid->ExitExhibitionMode();
        // Same layout with another background, so an image kept from the first run would show up
        // as blue.
        exhibit("[Common]\nbackground=" + image({2, 2}, Qt::yellow) + rest);
        QCOMPARE(pixelAt(grid, {1, 1}), QColor(Qt::yellow));
    }

    void survivesAGarbledFile_data()
    {
        QTest::addColumn<QByteArray>("layout");
        QTest::addColumn<int>("cells");
        // Without a RenderRect section there is one cell; a negative count gives none.
        QTest::newRow("not an ini file") << QByteArray("\xff\xfe[[=\n\x01") << 1;
        QTest::newRow("negative count") << QByteArray("[RenderRect]\nsize=-2147483648") << 0;
        QTest::newRow("null in a name") << QByteArray("[Common]\nbackground=a\\0z.png") << 1;
        QByteArray huge;
        for (const char *array : {"RenderRect", "Text", "ColorRect", "Image"}) {
            // The count is the largest int and yields 256 cells, so it is capped. The coordinates
            // do not fit an int once scaled to pixels, and nan and -inf are not usable numbers at
            // all.
            huge += QByteArray("[") + array
                    + "]\nsize=2147483647\n1\\x=1e30\n1\\y=-inf\n1\\width=1e30\n1\\height=nan\n"
                      "2\\width=1e9\n2\\height=1e9\n2\\color=none\n3\\width=-1\n";
        }
        QTest::newRow("huge numbers") << huge << 256;
    }

    void survivesAGarbledFile()
    {
        QFETCH(QByteArray, layout);
        exhibit(layout);
        QTEST(grid->ceilIndexs().size(), "cells");
        // Painting has to cope with the bad values too, not just loading.
        snapshot(grid);
    }

    void hasOneCellWithoutAFile()
    {
        for (const char *path : {"", "missing.ini"}) {
            grid->EnterExhibitionMode(path, {});
            QCOMPARE(grid->ceilIndexs(), QList<Cell>{Cell(0, 0)});
            snapshot(grid);
            grid->ExitExhibitionMode();
        }
    }

    void leavesThroughItsMenu()
    {
        openContextMenu(); // would block if there were one
        for (const bool dies : {false, true}) {
            exhibit(kTwoCells);
            grid->diesOnExit = dies;
            // Has to be set up before the menu opens, because openContextMenu blocks until the
            // menu is gone.
            when([] { return QApplication::activePopupWidget(); },
                 [] {
                     auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                     QAction *action = menu->actions().first();
                     // Read before the key press, which may destroy grid, menu and action. The
                     // comparison comes last because a failing QCOMPARE returns at once and would
                     // leave the menu open and the test blocked.
                     const QString text = action->text();
                     menu->setActiveAction(action);
                     QTest::keyPress(menu, Qt::Key_Return);
                     QCOMPARE(text, "Exit Exhibition Mode");
                 });
            openContextMenu();
            QVERIFY(dies ? !grid : !grid->isWindow());
        }
    }
};

ZINTRA_TEST_MAIN(ExhibitionTest)
#include "ExhibitionTest.moc"
