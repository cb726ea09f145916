#include "support/TestSupport.h"
#include "views/ItemViewSupport.h"

#include <Zintra/RUXCustomCheckBox.h>
#include <Zintra/RUXCustomMenu.h>
#include <Zintra/RUXCustomTreeWidget.h>

#include <QClipboard>
#include <QProgressBar>
#include <QToolTip>

#include <memory>

namespace {

class Tree : public RUXCustomTreeWidget
{
public:
    using RUXCustomTreeWidget::indexFromItem;

    std::function<bool(const QModelIndex &)> mayCopy;

protected:
    bool isItemEnableCopy(const QModelIndex &index) override
    {
        const auto hook = mayCopy; // which may delete the tree
        return hook ? hook(index) : RUXCustomTreeWidget::isItemEnableCopy(index);
    }
};

using Changes = QList<QPair<QTreeWidgetItem *, int>>;

} // namespace

class TreeWidgetTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Tree> tree;
    QTreeWidgetItem *top = nullptr;
    QTreeWidgetItem *child = nullptr;
    Changes changes;

    QString tipAt(QTreeWidgetItem *item, int column) const
    {
        return balloonAt(tree.get(), tree->indexFromItem(item, column));
    }

    QString copyByKey()
    {
        QApplication::clipboard()->setText("untouched");
        QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
        QApplication::sendEvent(tree.get(), &copy);
        return QApplication::clipboard()->text();
    }

    /// Asks for the menu over that column of `top`; returns how often it opened.
    int openMenu(int column, const std::function<void(QMenu *)> &whileOpen = &QMenu::close)
    {
        int opened = 0;
        const QObject scope;
        QMenu *menu = tree->findChild<RUXCustomMenu *>();
        connect(menu, &QMenu::aboutToShow, &scope, [&] {
            ++opened;
            when([=] { return menu->isVisible(); }, [&] { whileOpen(menu); });
        });
        const QPoint position = tree->visualRect(tree->indexFromItem(top, column)).center();
        QCursor::setPos(tree->viewport()->mapToGlobal(position));
        QContextMenuEvent request(QContextMenuEvent::Mouse, position);
        QApplication::sendEvent(tree->viewport(), &request);
        return opened;
    }

private slots:
    void init()
    {
        TestSkin::use({});
        tree = std::make_unique<Tree>();
        tree->setColumnCount(3);
        top = new QTreeWidgetItem(tree.get(), {"A", "B", "C"});
        child = new QTreeWidgetItem(top, {"a", kLongText, "c"});
        top->setExpanded(true);
        changes.clear();
        connect(tree.get(), &RUXCustomTreeWidget::SigCellCheckStateChanged, this,
                [&](QTreeWidgetItem *item, int column) {
                    changes.append({item, column});
                });
        tree->resize(600, 200);
        QVERIFY(showWindow(tree.get()));
    }

    void cleanup() { tree.reset(); }

    void reportsEveryChangeOfABox()
    {
        tree->setCheckBoxVisible(child, 1);
        QWidget *cell = tree->itemWidget(child, 1);
        const QPoint offCentre =
            cell->findChild<RUXCustomCheckBox *>()->geometry().center() - cell->rect().center();
        QVERIFY(offCentre.manhattanLength() <= 2);

        QTest::mouseClick(cell, Qt::LeftButton, {}, {1, 1});
        QCOMPARE(changes, (Changes{{child, 1}}));
        tree->setCellCheckState(child, 1, Qt::Checked, true);
        QCOMPARE(changes.size(), 2);

        tree->setCheckBoxEnable(child, 1, false);
        tree->setCellCheckState(child, 1, Qt::Checked, true);
        QCOMPARE(tree->cellCheckState(child, 1), Qt::Unchecked);
        QVERIFY(!tree->cellCheckEnable(child, 1));
        QCOMPARE(changes.size(), 3);
    }

    void barReplacesABoxAndKeepsItsRange()
    {
        tree->setCheckBoxVisible(top, 2);
        tree->setProgressBarVisible(top, 2, true, 10, 50);
        tree->setProgressBarVisible(top, 2, true, 0, 5);
        tree->updateProgressBarValue(top, 2, 30);
        QVERIFY(!tree->isCheckBoxItem(top, 2));
        QCOMPARE(tree->itemWidget(top, 2)->findChild<QProgressBar *>()->value(), 30);
        tree->setProgressBarVisible(top, 2, false);
        QVERIFY(!tree->itemWidget(top, 2));
    }

    void ignoresCellsThatAreNotItsOwn()
    {
        QTreeWidget other;
        auto *stranger = new QTreeWidgetItem(new QTreeWidgetItem(&other));
        const int children = tree->findChildren<QWidget *>().size();
        for (const auto &[item, column] :
             Changes{{nullptr, 0}, {stranger, 0}, {top, -1}, {top, 3}}) {
            tree->setCheckBoxVisible(item, column);
            tree->setCellCheckState(item, column, Qt::Checked, true);
            tree->setCheckBoxEnable(item, column, false);
            tree->setProgressBarVisible(item, column);
            tree->updateProgressBarValue(item, column, 1);
            tree->setDetailTip(item, column, "Tip");
        }
        QCOMPARE(tree->findChildren<QWidget *>().size(), children);
        QCOMPARE(top->columnCount(), 3);
        QCOMPARE(stranger->columnCount(), 0);
        QVERIFY(changes.isEmpty());
    }

    void neverReportsADeletedItem()
    {
        for (QTreeWidgetItem *item : {top, child}) {
            tree->setCheckBoxVisible(item, 0);
            tree->setCellCheckState(item, 0, Qt::Checked);
        }
        auto *doomedBox = tree->itemWidget(child, 0)->findChild<RUXCustomCheckBox *>();
        changes.clear();
        connect(tree.get(), &RUXCustomTreeWidget::SigCellCheckStateChanged, this,
                [&](QTreeWidgetItem *item) { item == child ? delete item : tree.reset(); });

        tree->setCellCheckState(child, 0, Qt::Unchecked, true);
        doomedBox->toggle();
        tree->setCheckBoxEnable(top, 0, false);
        QCOMPARE(changes, (Changes{{child, 0}, {top, 0}}));
    }

    void showsATipOnlyWhileTheTextIsClipped()
    {
        const QSignalSpy changed(tree->model(), &QAbstractItemModel::dataChanged);
        const int textWidth = tree->fontMetrics().horizontalAdvance(kLongText);
        tree->setDetailTip(child, 1, "Tip");
        QCOMPARE(tipAt(child, 1), "Tip");
        QCOMPARE(tipAt(child, 0), "");
        tree->setColumnWidth(1, textWidth + 5);
        QCOMPARE(changed.count(), 0);
        child->setToolTip(1, "Qt's own");
        QCOMPARE(tipAt(child, 1), "");
        QCOMPARE(QToolTip::text(), "Qt's own");

        tree->setColumnWidth(1, textWidth + 4);
        QCOMPARE(tipAt(child, 1), "Tip");
        tree->connetSectionResized(false);
        tree->setColumnWidth(1, textWidth + 5);
        QCOMPARE(tipAt(child, 1), "Tip");
        tree->setStyleSheet("QTreeView { font-size: 2px }");
        QCOMPARE(tipAt(child, 1), "");
    }

    void tipsFollowTheirItemAndEndWithIt()
    {
        auto *item = new Recycled<QTreeWidgetItem>(QStringList{"Z", kLongText});
        tree->setDetailTip(item, 1, "Tip");
        top->addChild(item);
        tree->addTopLevelItem(top->takeChild(1));
        tree->sortItems(0, Qt::DescendingOrder);
        QCOMPARE(tipAt(item, 1), "Tip");

        delete item;
        tree->setColumnWidth(1, 90);
        item = new Recycled<QTreeWidgetItem>(tree.get(), QStringList{"Z", kLongText});
        tree->setColumnWidth(1, 80);
        QCOMPARE(tipAt(item, 1), "");
    }

    void keepsTheColumnsOfAnItemWithATip()
    {
        auto *narrow = new QTreeWidgetItem(tree.get(), {"N"});
        auto *bare = new QTreeWidgetItem(tree.get());
        tree->setDetailTip(narrow, 1, "Narrow");
        tree->setDetailTip(bare, 1, "Bare");
        QCOMPARE(narrow->columnCount(), 1);
        QCOMPARE(bare->columnCount(), 0);
        QCOMPARE(tipAt(narrow, 1), "");

        narrow->setText(1, kLongText);
        bare->setText(1, kLongText);
        tree->setColumnWidth(1, 90);
        QCOMPARE(tipAt(narrow, 1), "Narrow");
        QCOMPARE(tipAt(bare, 1), "Bare");
        QCOMPARE(tipAt(bare, 0), "");
        QCOMPARE(narrow->columnCount(), 2);
    }

    void copyKeyCopiesTheSelection()
    {
        tree->setCurrentItem(top, 1);
        QCOMPARE(copyByKey(), "untouched");
        tree->setEnableCopy(true);
        QCOMPARE(copyByKey(), "A  B  C");
        tree->mayCopy = [](const QModelIndex &index) { return index.column() != 1; };
        QCOMPARE(copyByKey(), "A  C");
        tree->clearSelection();
        QCOMPARE(copyByKey(), "B");
        tree->setCurrentItem(nullptr);
        QCOMPARE(copyByKey(), "");
    }

    void menuCopiesTheSelection()
    {
        tree->setCurrentItem(top);
        QCOMPARE(openMenu(0), 0);

        tree->setEnableCopy(true);
        QString entry;
        openMenu(0, [&](QMenu *menu) {
            QAction *copy = menu->actions().first();
            entry = copy->text();
            menu->setActiveAction(copy);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QCOMPARE(entry, "Copy");
        QCOMPARE(QApplication::clipboard()->text(), "A  B  C");

        tree->mayCopy = [](const QModelIndex &index) { return index.column() != 1; };
        QCOMPARE(openMenu(1), 0);
        tree->setEnableCopy(true);
        QCOMPARE(openMenu(0), 2);
        tree->setEnableCopy(false);
        QCOMPARE(openMenu(0), 0);
    }

    void ignoresAMenuRequestWhileItsMenuRuns()
    {
        tree->setEnableCopy(true);
        const auto askAgain = [&](QMenu *menu) {
            emit tree->customContextMenuRequested({});
            menu->close();
        };
        QCOMPARE(openMenu(0, askAgain), 1);
    }

    void mayBeDeletedWhileItsMenuRuns()
    {
        tree->setEnableCopy(true);
        tree->setEnableCopy(true);
        QCOMPARE(openMenu(0, [&](QMenu *) { tree.reset(); }), 1);
    }

    void mayBeDeletedByItsHook_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("asked for the copy key") << true;
        QTest::newRow("asked for the menu") << false;
    }
    void mayBeDeletedByItsHook()
    {
        QFETCH(bool, byKey);
        tree->setEnableCopy(true);
        tree->setCurrentItem(top);
        tree->mayCopy = [&](const QModelIndex &) {
            tree.reset();
            return true;
        };
        if (byKey)
            QCOMPARE(copyByKey(), "");
        else
            QCOMPARE(openMenu(0), 0);
    }
};

ZINTRA_TEST_MAIN(TreeWidgetTest)
#include "TreeWidgetTest.moc"
